// Prints, for each file named, the MIME type the shared MIME database gives it
// (by name, then by content, as a file manager asks), one per line.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QMimeDatabase database;
    QTextStream out(stdout);
    for (const QString &path : QCoreApplication::arguments().mid(1))
        out << database.mimeTypeForFile(path).name() << '\n';
    return 0;
}

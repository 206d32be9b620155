// The export handlers of the main window: the HTML page and the semicolon file.
#include "app/Unit1.h"

void TOrks::SaveAsHTMfile1Click()
{
}

void TOrks::SaveAsSKVfile1Click()
{
}

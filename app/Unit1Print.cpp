// The print handler of the main window: fills the army sheet and previews it.
#include "app/Unit1.h"

void TOrks::Index1Click()
{
}

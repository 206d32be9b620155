// The army-list file handlers of the main window: "Save As..." and "Open...".
#include "app/Unit1.h"

void TOrks::Save1Click()
{
}

void TOrks::Load1Click()
{
    CalcClick();
}

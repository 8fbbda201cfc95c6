#pragma once

class SetupIni;
class TfrmMain;

// The utility window's texts from the kit: its title, each menu item's caption and hint, the
// copyright line.
void ShowUtilityTexts(TfrmMain& window, const SetupIni& ini);

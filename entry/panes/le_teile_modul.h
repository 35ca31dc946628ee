// The entry window's rig link, look-up object and express mode: their creators and the hooks of
// the window they fill, set and cleared by the entry panes module.
#pragma once

class THookListe;

void StarteLEGeraeteTeile();
void BeendeLEGeraeteTeile();
void LEGeraeteTeileHooks(THookListe& l);

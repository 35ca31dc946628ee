// The entry's band and mode pickers from the entry settings: the look-up object's dialogs and the
// pickers on the entry's animated panels; the call-list button for the further-data window.
#pragma once

void FuelleLEAuswahl();
void LeereLEAuswahl();

// The worked/confirmed panel's roles (the entry's and the cluster window's panel), registered by
// the statistics module's start and taken back by its end. UI thread.
#pragma once

void StatTabellenRegistrieren();
void StatTabellenAbmelden();
bool StatTabellenLeben();

class TComponent;
class TWinControl;
// The right-hand panel's search-result table (kind eStatTabEule) inside parent, owned by owner;
// the log list hands it its contact through setDatenManuell. UI thread.
TWinControl* ErzeugeEulenStatTabelle(TComponent* owner, TWinControl* parent);
// Draws that table with the contact it was given (a new look-up); another control is left alone.
// UI thread.
void ZeichneEulenStatTabelle(TWinControl* tabelle);

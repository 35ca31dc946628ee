// The worked/confirmed panel's roles (the entry's and the cluster window's panel), registered by
// the statistics module's start and taken back by its end. UI thread.
#pragma once

void StatTabellenRegistrieren();
void StatTabellenAbmelden();
bool StatTabellenLeben();

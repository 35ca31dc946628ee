// The cluster's two roles as far as the engine stands: the spot table, the mode words and the band
// plan for the entry's panes, and the spots' DXCC for the entry's quick check. What the link, the
// telnet sessions and the cluster windows will do answers as their null objects do (no source
// open, no window); the separate cluster window says that it is not part of the program yet, the
// cluster setup opens its dialog. UI thread.
#pragma once

// Registers both roles with the running module run / takes them back.
void ClusterRollenRegistrieren();
void ClusterRollenAbmelden();

#include "settings/seite_orbelle.h"

TEinstellungenKVFormOB::TEinstellungenKVFormOB(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVFormProgrammSeite(
          AOwner, {u"TEinstellungenKVFormOB",
                   u"Zugriff auf Orbelle",
                   u"(Kartenprogramm für Amateurfunk)",
                   u"Orbelle - Daten nutzen",
                   u"Pfad orbelle.exe  :",
                   u"eOrbelle",
                   u"lOrbelle",
                   u"btnOrbelle",
                   {u"Mit Orbelle verbunden zeigen die Karten von Korvane 200 % mehr Details und viele weitere Orte "
                    u"auf der Welt- und der Deutschlandkarte.",
                    u"Das große Kartenfenster und die Karte der QSO-Eingabe können auf den Globus und die "
                    u"azimutale Ansicht umschalten.",
                    u"Korvane erreicht dann die Internet-Karten und verwaltet die QSL-Bilder."}}) {}

bool TEinstellungenKVFormOB::Auswaehlen(String& pfad) { return Ctrl() && Ctrl()->OrbelleAuswaehlen(pfad); }

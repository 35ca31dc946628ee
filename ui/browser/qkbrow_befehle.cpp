// Key commands, the forwarding hooks of the hosting window, the close question, deletion of the
// current record and the current-record test of a record list.
#include "ui/browser/qkbrow.h"

#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"

bool TqkBrow::iProcessPostCommand(TShiftState BS, Word BK, bool Status) { return AktiveAnzeige()->iProcessPostCommand(BS, BK, Status); }

bool TqkBrow::ProcessPostCommand() { return OnProcessPostCommand && PBrowser ? OnProcessPostCommand() : false; }

bool TqkBrow::Init_brDats() { return OnInit_brDats ? OnInit_brDats() : true; }

void TqkBrow::Entf_brDats() {
    if (OnEntf_brDats) OnEntf_brDats();
}

bool TqkBrow::Init_F_Tasten() {
    if (!OnInit_F_Tasten) return false;
    OnInit_F_Tasten();
    return true;
}

void TqkBrow::Weitere_Befehle() {
    if (OnWeitere_Befehle) OnWeitere_Befehle();
}

bool TqkBrow::Before_Loesch() { return OnBefore_Loesch ? OnBefore_Loesch() : true; }

String TqkBrow::Loesch_Feld() { return OnLoesch_Feld ? OnLoesch_Feld() : Uebersetze(u"Datensatz"); }

bool TqkBrow::Datensatz_Loeschen() {
    if (OnDatensatz_Loeschen) return OnDatensatz_Loeschen();
    if (!PBrowser || !PBrowser->UsedDriver) return false;
    return PBrowser->UsedDriver->trLoesche(true, static_cast<Byte>(GetCurrentKeyNr()), u"");
}

bool TqkBrow::Such_Eingabe() { return OnSuch_Eingabe ? OnSuch_Eingabe() : false; }

void TqkBrow::CloseBrow(TObject*, bool& CanClose) {
    CanClose = true;
    if (CloseFrage)
        CanClose = Messages().qkJaNeinFrage(Uebersetze(u"Beenden"), u"",
                                            Uebersetze(u"Modul") + u" \"" + Caption() + u"\" " + Uebersetze(u"beenden"), true);
    CloseFrage = false;
}

void TqkBrow::iLoeschen_Datensatz() {
    if (!iAktueller() || !Before_Loesch()) return;
    if (OnDatensatz_Loeschen) {
        OnDatensatz_Loeschen();
        return;
    }
    // A deletion is not undone: the question defaults to no.
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Löschen"), Uebersetze(u"Sicherheitsabfrage"),
                                  Uebersetze(u"Löschen") + u" \"" + Loesch_Feld() + u"\"", false))
        return;
    // The record that follows in the order of the current key (the one before at the end); the
    // driver's own place after a delete is not kept for every kind of result.
    TdbTreiber* d = PBrowser->UsedDriver;
    const Integer ref = d->trGetWorkRefNr();
    RowRec r;
    r.IKS = kv::detail::KeyText(d->trBuildkeywithnumber(static_cast<Byte>(GetCurrentKeyNr())));
    r.Ref = ref;
    RowRec ziel;
    if (PBrowser->BRFindKeyAndRef(this, r, 0) == 0) {
        ziel = r;
        if (PBrowser->BRNextKey(this, ziel) != 0) {
            ziel = r;
            if (PBrowser->BRPrevKey(this, ziel) != 0) ziel = RowRec{};
        }
    }
    if (!d->trFindByRef(ref) || !Datensatz_Loeschen()) return;
    SetAndUpdateBrowserEx(ziel.IKS, ziel.Ref, eBrowRefExakt, true);
    UpdateBrowserScreen();
    Invalidate();
}

bool TqkBrow::iAktueller() {
    if (!PBrowser || !PBrowser->UsedDriver) return false;
    if (dbFeld ? dbFeld->getTreiberTyp() != eTreiberSQLite : BrowTreiberTyp != eTreiberSQLite)
        if (PBrowser->UsedDriver->trUsedRecs() <= 0) return false;
    return GetCurrentRec() == 0;
}

String TqkBrow::brFS(const String& s, Byte) { return oStrings->trim(s); }

/*
 * Lets the user pick one logbook from a list and, if asked, makes the pick the active one. Execute
 * closes the log tables around the choice, Waehle reads the project table and decides whether a
 * window is needed at all, and the result travels in ergebnis. The form asks the controller's
 * getListe for its lines and hands back the text of the selected line, from which Waehle finds the
 * record again. Init supplies the owner, the caption and the flag that Execute works with, so it
 * comes first.
 */
#include "ui/menus/logbuch_auswahl.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/menus/logliste_rolle.h"
#include "ui/menus/meldungen.h"
#include "ui/widgets/winskal.h"

#include <memory>

namespace {

constexpr Integer kHilfeLogbuchwahl = 310090002;

// "LB600001.DAT" shows as "0001"; other names stay as they are.
String KurzerName(const String& datei) {
    const String gross = AnsiUpperCase(datei);
    // "LB600001.DAT" first loses four characters, leaving "0001.DAT", and then the extension. The
    // tests run on the upper-case copy, so "lb600001.dat" gives the same result; a name that fails
    // either test comes back in its own spelling.
    if (Pos(u".DAT", gross) > 0 && StartsStr(u"LB", gross))
        return StringReplace(gross.size() > 4 ? gross.substr(4) : String(), u".DAT", u"", rfReplaceAll);
    return datei;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Controller

void TZuvuzevAuswahlListeCtrl::Init(TComponent* aowner_, bool AktProject_aendern_, const String& Formcaption_) {
    aowner = aowner_;
    AktProject_aendern = AktProject_aendern_;
    Formcaption = Formcaption_;
    // -1 stands for no logbook; Execute activates numbers above 0.
    ergebnis = -1;
}

// Also the search key in Waehle, which compares this text with the selected line, so a change of
// format must keep matching the lines getListeLogs fills in. Name "Home" and file "LB600001.DAT"
// give "Home  (0001)".
String TZuvuzevAuswahlListeCtrl::ListenZeile(TdbProject& p) {
    return p.Name() + u"  (" + KurzerName(p.ImportDatei()) + u")";
}

// Fills the list in the requested order, then keeps the order in sort for Waehle to save. A 0 is
// replaced by the stored setting and, if that is 0 too or there are no settings, by 1.
void TZuvuzevAuswahlListeCtrl::getListe(TStrings& Liste, Integer& Listeindex, Byte sort_) {
    if (oProjecte) oProjecte->getListeLogs(Liste, Listeindex, sort_);
    sort = sort_;
    if (sort == 0) sort = oSetups ? oSetups->getWeitere()->lbwahlSortierung : 0;
    if (sort == 0) sort = 1;
}

bool TZuvuzevAuswahlListeCtrl::Execute() {
    TdbProject* akt = oProjecte ? oProjecte->getAktProject() : nullptr;
    // The active logbook is the starting answer, so after a cancelled choice ergebnis still holds
    // its number.
    ergebnis = akt ? akt->autore() : -1;
    if (AktProject_aendern) {
        LogListe().LogbuchTabellenSchliessen();
        if (akt) akt->Change(eDBChangeStd, u"TZuvuzevAuswahlListeCtrl.Execute");
    }
    bool ok = false;
    bool gewaehlt = false;
    try {
        ok = Waehle(gewaehlt);
    } catch (const std::exception&) {
        // The choice is lost; the tables closed above are opened again below in every case.
        ProtokolliereAusnahme(u"TZuvuzevAuswahlListeCtrl.Execute");
        ok = false;
    }
    if (AktProject_aendern) {
        try {
            // After a cancel this sets the former logbook again. The order of the tests matters:
            // the -1 of an empty table stops before setAktProject, and ProjectNr is stored when
            // the switch has succeeded.
            if (oProjecte && ergebnis > 0 && oProjecte->setAktProject(ergebnis, false) && oSetups)
                oSetups->getWeitere()->ProjectNr = ergebnis;
        } catch (const std::exception&) {
            // An error while switching is logged and goes no further, so control still reaches
            // LogbuchTabellenOeffnen.
            ProtokolliereAusnahme(u"TZuvuzevAuswahlListeCtrl.Execute aktiv");
        }
        LogListe().LogbuchTabellenOeffnen();
    }
    return ok;
}

// The number of logbooks picks the path: two or more open the window, a single one is taken
// without asking, and none gives a notice and ergebnis -1. False comes from a cancelled window;
// exceptions go up to Execute.
bool TZuvuzevAuswahlListeCtrl::Waehle(bool& gewaehlt) {
    TdbProject t(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    Integer anzahl = 0, erste = -1;
    String ersteDatei;
    for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(false, true)) {
        if (anzahl == 0) {
            erste = t.autore();
            ersteDatei = t.ImportDatei();
        }
        ++anzahl;
    }
    if (anzahl >= 2) {
        std::unique_ptr<TZuvuzevAuswahlListeForm> f;
        TModalResult m = mrNone;
        f = std::make_unique<TZuvuzevAuswahlListeForm>(aowner, this, Formcaption);
        m = f->ShowTransparentModal(nullptr);
        if (m != mrOk) return false;
        TZuvuzevAuswahlListeCtrlRec r;
        f->DatenAusForm(r);
        TdbProject s(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        // The form knows its lines as text, so the table is walked once more until a record yields
        // the same line. The first match wins; without a match ergebnis keeps the number Execute
        // put there.
        for (bool ok = s.Erste(1, eDBLimitAll, String()); ok; ok = s.Naechste(false, true))
            if (ListenZeile(s) == r.aktLog) {
                ergebnis = s.autore();
                break;
            }
        // Saved after OK, so trying the sort buttons and then cancelling leaves the stored order
        // as it was.
        if (oSetups) oSetups->getWeitere()->lbwahlSortierung = sort;
        gewaehlt = true;
        return true;
    }
    if (anzahl == 0) {
        Messages().qkHinweis(Uebersetze(u"Zuvuzevauswahl"), Uebersetze(u"Kein Zuvuzev gefunden."),
                             Uebersetze(u"Die Liste der Logbücher ist leer."), false);
    }
    // One logbook (or none): the first of the table is taken.
    ergebnis = erste;
    // The notice names the file of the logbook taken (the active one once the choice is made).
    if (anzahl == 1)
        Messages().qkHinweis(Uebersetze(u"Zuvuzevauswahl"), Uebersetze(u"Zuvuzev übernommen."),
                             Uebersetze(u"Zuvuzev") + u":\r\n" + ersteDatei, false);
    gewaehlt = anzahl == 1;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Form

TZuvuzevAuswahlListeForm::TZuvuzevAuswahlListeForm(TComponent* aowner, TZuvuzevAuswahlListeCtrl* ctrl,
                                                   const String& formCaption)
    : TqkForm(aowner, false), FormCaption(formCaption), Ctrl(ctrl) {
    SetCaption(u"Zuvuzev wählen");
    SetHelpContext(kHilfeLogbuchwahl);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetKeyPreview(true);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(398, 378);

    panelCaptions = new TqkPanel(this);
    panelCaptions->SetParent(this);
    panelCaptions->SetBevelOuter(bvNone);
    panelCaptions->SetHeight(70);
    panelCaptions->SetAlign(alTop);
    lCaption1 = new TLabel(this);
    lCaption1->SetParent(panelCaptions);
    lCaption1->SetBounds(16, 8, 300, 24);
    lCaption1->Font().SetHeight(-19);
    lCaption1->SetCaption(u"Zuvuzevliste");
    lCaption2 = new TLabel(this);
    lCaption2->SetParent(panelCaptions);
    lCaption2->SetBounds(16, 42, 370, 16);
    lCaption2->Font().SetStyle(fsBold);
    // The caption can come from the caller, so "&" has to show as a character and not mark a
    // shortcut.
    lCaption2->SetShowAccelChar(false);
    lCaption2->SetCaption(u"Wählen Sie ein Zuvuzev als aktuelles Zuvuzev aus:");

    panelbuttonskv4 = new TqkPanel(this);
    panelbuttonskv4->SetParent(this);
    panelbuttonskv4->SetBevelOuter(bvNone);
    panelbuttonskv4->SetHeight(46);
    panelbuttonskv4->SetAlign(alBottom);
    btnhilfekv4 = new TqkBitBtn(this);
    btnhilfekv4->SetParent(panelbuttonskv4);
    btnhilfekv4->SetqkKind(bkHelp);
    btnhilfekv4->SetBounds(12, 8, 100, 30);
    btnabbruchkv4 = new TqkBitBtn(this);
    btnabbruchkv4->SetParent(panelbuttonskv4);
    btnabbruchkv4->SetqkKind(bkCancel);
    btnabbruchkv4->SetCaption(u"&Abbrechen");
    // Placed from the right edge: 398 less a margin of 12 and the width 110 gives left 276. The
    // accept button keeps 8 clear of it, at 276 - 8 - 120 = 148.
    btnabbruchkv4->SetBounds(398 - 12 - 110, 8, 110, 30);
    btnEndeKv4 = new TqkBitBtn(this);
    btnEndeKv4->SetParent(panelbuttonskv4);
    btnEndeKv4->SetqkKind(bkUebernahme);
    btnEndeKv4->SetBounds(398 - 12 - 110 - 8 - 120, 8, 120, 30);
    btnEndeKv4->OnClick = [this](TObject*) { SetModalResult(mrOk); };

    panelAllgemein = new TqkPanel(this);
    panelAllgemein->SetParent(this);
    panelAllgemein->SetBevelOuter(bvNone);
    panelAllgemein->SetColor(clWhite);
    panelAllgemein->SetAlign(alClient);
    ListBox1 = new TListBox(this);
    ListBox1->SetParent(panelAllgemein);
    ListBox1->SetBounds(22, 16, 353, 169);
    ListBox1->SetItemHeight(15);
    ListBox1->OnDblClick = [this](TObject*) { SetModalResult(mrOk); };
    Label1 = new TLabel(this);
    Label1->SetParent(panelAllgemein);
    Label1->SetBounds(22, 200, 80, 16);
    Label1->SetCaption(u"Sortierung:");
    btnnummer = new TqkBitBtn(this);
    btnnummer->SetParent(panelAllgemein);
    btnnummer->SetBounds(110, 194, 100, 28);
    btnnummer->SetCaption(u"Nummer");
    btnnummer->OnClick = [this](TObject*) { Fuelle(1); };
    btnName = new TqkBitBtn(this);
    btnName->SetParent(panelAllgemein);
    btnName->SetBounds(220, 194, 100, 28);
    btnName->SetCaption(u"Name");
    btnName->OnClick = [this](TObject*) { Fuelle(2); };

    // These two come last, since FormCreate writes to lCaption2 and fills ListBox1, which have to
    // exist by then.
    InitForm();
    FormCreate();
}

void TZuvuzevAuswahlListeForm::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    // The caller's caption wins; the second text applies in the new layout, and otherwise the one
    // from the constructor stays.
    if (!FormCaption.empty())
        lCaption2->SetCaption(FormCaption);
    else if (kv::detail::DialogNeuesLayout())
        lCaption2->SetCaption(Uebersetze(u"Zuvuzev als aktuelles Log wählen:"));
    kv::detail::DialogFormLayout(this);
    Fuelle(0);
    SetActiveControl(ListBox1);
}

// Serves the first filling and both sort buttons. After a re-sort the selection goes to the index
// getListe reports, not to the line the user had marked; an empty list gets no selection.
void TZuvuzevAuswahlListeForm::Fuelle(Byte sort) {
    Integer index = 0;
    if (Ctrl) Ctrl->getListe(ListBox1->Items(), index, sort);
    if (ListBox1->Items().Count() > 0) ListBox1->SetItemIndex(index);
}

void TZuvuzevAuswahlListeForm::DatenAusForm(TZuvuzevAuswahlListeCtrlRec& R) {
    // Without a selection the text is empty. ListenZeile yields no empty line, as the brackets are
    // part of it, so Waehle then finds no record.
    const Integer i = ListBox1->ItemIndex();
    R.aktLog = i >= 0 && i < ListBox1->Items().Count() ? ListBox1->Items()[i] : String();
}

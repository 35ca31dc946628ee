/*
 * Puts two tile pages and a result page for statistic lists into tabs that belong to another
 * window. A tile click loads a definition into dbStatListe, either an own one found by its kind
 * letter and name or one of five built in memory. StarteStatEigListe then binds the result browser
 * and arms a timer, and the timer handler runs the evaluation and refreshes the browser. So
 * dbStatListe must keep the chosen definition from the click until the timer has done its work.
 * Kind, DXCC and project are asked from the owning window each time; without an owner the kind is
 * DXCC and there is no project.
 */
#include "statistics/stat_eigen_tab.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/vcl/controllist.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_eigen_eingabe.h"
#include "statistics/stat_eigen_ergebnis.h"
#include "statistics/stat_eigen_listen.h"
#include "statistics/stat_eigen_tabellen.h"
#include "statistics/statistik_fkt.h"
#include "statistics/statistiken.h"
#include "tables/projects/project.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/fortschritt.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_kleine_controls.h"
#include "ui/widgets/qk_paint.h"
#include "ui/widgets/qk_panel.h"

#include <cmath>

namespace {

// Trace output goes nowhere while the program object does not exist, so layout code may call this
// at any time. AnpassungNachZoom passes 1 on entry and 2 on exit.
void Spur(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// The owner passed in must be the form itself: Knoepfe finds the buttons to lock among the form's
// own components, so a button owned by something else would stay enabled during a running action.
TqkBitBtn* Knopf(TComponent* owner, TWinControl* parent, const char16_t* name, TqkBitBtnKind k, const String& caption) {
    auto* b = Neu<TqkBitBtn>(owner, parent, name);
    b->SetqkKind(k);
    b->SetCaption(caption);
    b->SetAlign(alLeft);
    b->SetWidth(120);
    b->SetAlignWithMargins(true);
    return b;
}

// A tile list with its title, description, frame and start button.
TControlList* Kacheln(TComponent* owner, TWinControl* parent, const char16_t* name, TLabel*& titel, TLabel*& text,
                      TShape*& rahmen, TqkControlListButton*& start) {
    auto* cl = Neu<TControlList>(owner, parent, name);
    cl->SetAlign(alClient);
    cl->SetItemHeight(150);
    cl->SetItemWidth(210);
    cl->ItemMargins().SetBounds(10, 10, 10, 10);
    cl->SetBorderStyle(bsNone);
    // The controls are made once, on the item template, and the control list paints this one set
    // for every item. They hold no lasting text of their own; Kachel has to refill them before
    // each tile is drawn. The pointers go back through the reference parameters for that purpose.
    TControlListControl* t = cl->ItemTemplate();
    rahmen = new TShape(owner);
    rahmen->SetParent(t);
    rahmen->SetBounds(0, 0, 190, 130);
    titel = new TLabel(owner);
    titel->SetParent(t);
    titel->SetBounds(10, 8, 170, 20);
    // List names are free text, so an ampersand must appear as typed and not underline the next
    // letter.
    titel->SetShowAccelChar(false);
    titel->SetTransparent(true);
    titel->Font().SetStyle({fsBold});
    text = new TLabel(owner);
    text->SetParent(t);
    text->SetBounds(10, 32, 170, 56);
    text->SetWordWrap(true);
    text->SetShowAccelChar(false);
    text->SetTransparent(true);
    start = new TqkControlListButton(owner);
    start->SetParent(t);
    start->SetBounds(40, 95, 110, 25);
    start->SetCaption(Uebersetze(u"auflisten"));
    return cl;
}

// Fills the shared template controls for tile i from its line in ts, where field 1 is the title
// and field 2 the description. The bounds check matters because InitListeErweitert empties the
// lists first and corrects the item counts only at its end, so a paint in between could ask for a
// row that is gone.
void Kachel(TqkForm* f, TControlList* cl, TStringList* ts, Integer i, TLabel* titel, TLabel* text, TShape* rahmen,
            TqkControlListButton* start, TOwnerDrawState st, bool vorgefertigt) {
    if (!ts || i < 0 || i >= ts->Count()) return;
    const String z = (*ts)[i];
    ToLayoutBasis& L = LayoutObjekt();
    L.ControllistSetFontColor(cl, i, st, titel);
    L.ControllistSetFontColor(cl, i, st, text);
    titel->SetCaption(Strings().FindeWertCSV(1, z, true));
    text->SetCaption(Strings().FindeWertCSV(2, z, true));
    // The button carries the tile's index in its tag; the OnClick handlers set in the constructor
    // turn it back into the ItemIndex.
    start->SetTag(i);
    L.AuswahlGridBeforeDrawItem(f, rahmen, start, (st & odHotLight) != 0, (st & odSelected) != 0 || i == cl->ItemIndex(),
                                false);
    // The ready-made tiles keep a thin frame in the statistics colour where the look draws none.
    if (vorgefertigt && rahmen->Pen().Style() == psClear) {
        rahmen->Pen().SetStyle(psSolid);
        rahmen->Pen().SetWidth(1);
        rahmen->Pen().SetColor(L.eFarbNrFarbe(eFarbNrStatistik, eFarbNrBereichMittel));
    }
}

}  // namespace

// Controls come first and data last: InitListeErweitert at the end needs both string lists, both
// tile lists and the result browser, which InitObjekte hands to the browser controller. The
// components are owned by the form, while the tables, string lists and controllers are held by
// smart pointers.
TStatistiken_EigListenForm::TStatistiken_EigListenForm(TqkForm* aowner) : TqkForm(aowner, false), Statowner(aowner) {
    SetName(u"Statistiken_EigListenForm");
    SetClientSize(900, 600);
    tsEigene = std::make_unique<TStringList>();
    tsTemplates = std::make_unique<TStringList>();

    panelErweitertUntergrund = Neu<TqkPanel>(this, this, u"panelErweitertUntergrund");
    panelErweitertUntergrund->SetAlign(alClient);
    panelErweitertUntergrund->SetBevelOuter(bvNone);
    auto* knoepfe = panelbuttonsStatListrechtsKv4 = Neu<TqkPanel>(this, panelErweitertUntergrund, u"panelbuttonsStatListrechtsKv4");
    knoepfe->SetAlign(alBottom);
    knoepfe->SetHeight(40);
    knoepfe->SetBevelOuter(bvNone);
    // Left-aligned buttons line up from the right: made in reverse order.
    btnStatListLoeschenKv4 = Knopf(this, knoepfe, u"btnStatListLoeschenKv4", bkGLoeschen, Uebersetze(u"Löschen"));
    btnStatListaendernKv4 = Knopf(this, knoepfe, u"btnStatListaendernKv4", bkGAendern, Uebersetze(u"Ändern"));
    btnStatListNeuKv4 = Knopf(this, knoepfe, u"btnStatListNeuKv4", bkGNeu, Uebersetze(u"Neu"));
    btnStatListNeuKv4->OnClick = [this](TObject*) { btnStatListNeuKv4Click(); };
    btnStatListaendernKv4->OnClick = [this](TObject*) { btnStatListaendernKv4Click(); };
    btnStatListLoeschenKv4->OnClick = [this](TObject*) { btnStatListLoeschenKv4Click(); };

    auto* links = Neu<TqkPanel>(this, panelErweitertUntergrund, u"panelerweitertvorlagen");
    links->SetAlign(alLeft);
    links->SetWidth(240);
    links->SetBevelOuter(bvNone);
    auto* lv = lueberschriftTemplates = Neu<TLabel>(this, links, u"lueberschriftTemplates");
    lv->SetAlign(alTop);
    lv->SetCaption(Uebersetze(u"Vorgefertigte Listen"));
    lv->Font().SetStyle({fsBold});
    ControlListTemplates = Kacheln(this, links, u"ControlListTemplates", lTemplatesTitel, lTemplatesText,
                                   shapeTemplates, btnControlListTemplatesStart);
    // The ready-made lists take two fifths of the width.
    panelErweitertUntergrund->OnResize = [this, links](TObject*) {
        // A width of 900 gives 360 for the ready-made lists; the right panel is aligned to the
        // client area and takes the other 540. The 240 set above is just the width before the
        // first resize.
        links->SetWidth(Integer(std::lround(panelErweitertUntergrund->Width() * 2.0 / 5.0)));
    };
    auto* rechts = Neu<TqkPanel>(this, panelErweitertUntergrund, u"panelErweitertMitte");
    rechts->SetAlign(alClient);
    rechts->SetBevelOuter(bvNone);
    auto* le = lUeberschriftEigene = Neu<TLabel>(this, rechts, u"lUeberschriftEigene");
    le->SetAlign(alTop);
    le->SetCaption(Uebersetze(u"Eigene Listen"));
    le->Font().SetStyle({fsBold});
    ControlListEigene = Kacheln(this, rechts, u"ControlListEigene", lEigeneTitel, lEigeneText, shapeEigene,
                                btnControlListEigeneStart);
    ControlListTemplates->OnBeforeDrawItem = [this](TObject*, Integer i, TCanvas*, const TRect&, TOwnerDrawState st) {
        Kachel(this, ControlListTemplates, tsTemplates.get(), i, lTemplatesTitel, lTemplatesText, shapeTemplates,
               btnControlListTemplatesStart, st, true);
    };
    ControlListEigene->OnBeforeDrawItem = [this](TObject*, Integer i, TCanvas*, const TRect&, TOwnerDrawState st) {
        Kachel(this, ControlListEigene, tsEigene.get(), i, lEigeneTitel, lEigeneText, shapeEigene,
               btnControlListEigeneStart, st, false);
    };
    btnControlListTemplatesStart->OnClick = [this](TObject* s) {
        // The pressed button's tile is selected first, because btnControlListTemplatesStartClick
        // takes no argument and works on the ItemIndex.
        if (auto* b = dynamic_cast<TComponent*>(s)) ControlListTemplates->SetItemIndex(b->Tag());
        btnControlListTemplatesStartClick();
    };
    btnControlListEigeneStart->OnClick = [this](TObject* s) {
        // As with the ready-made tiles, the selection has to be set before the start, since
        // WaehleEigene reads the ItemIndex to find the definition.
        if (auto* b = dynamic_cast<TComponent*>(s)) ControlListEigene->SetItemIndex(b->Tag());
        Starteauswertung(false);
    };

    panelStatEigListenErgebnis = Neu<TqkPanel>(this, this, u"panelStatEigListenErgebnis");
    panelStatEigListenErgebnis->SetAlign(alClient);
    panelStatEigListenErgebnis->SetBevelOuter(bvNone);
    lStatEigListenErgebnisBrowCaption = Neu<TLabel>(this, panelStatEigListenErgebnis, u"lStatEigListenErgebnisBrowCaption");
    lStatEigListenErgebnisBrowCaption->SetAlign(alTop);
    lStatEigListenErgebnisBrowCaption->SetCaption(Uebersetze(u"Eigene Listen"));
    lStatEigListenErgebnisBrowCaption->Font().SetStyle({fsBold});
    auto* unten = Neu<TqkPanel>(this, panelStatEigListenErgebnis, u"qkPanel1");
    unten->SetAlign(alBottom);
    unten->SetHeight(40);
    unten->SetBevelOuter(bvNone);
    btnStatEigListenErgebnisZurueck =
        Knopf(this, unten, u"btnStatEigListenErgebnisZurueck", bkGClose, Uebersetze(u"&Zurück"));
    btnStatEigListenErgebnisDruck = Knopf(this, unten, u"btnStatEigListenErgebnisDruck", bkGDruck, Uebersetze(u"Drucken"));
    btnStatEigListenErgebnisHTML = Knopf(this, unten, u"btnStatEigListenErgebnisHTML", bkGHTML, u"HTML");
    btnStatEigListenErgebnisExport = Knopf(this, unten, u"btnStatEigListenErgebnisExport", bkGExport, u"Export");
    btnStatEigListenErgebnisHilfe = Knopf(this, unten, u"btnStatEigListenErgebnisHilfe", bkGHelp, Uebersetze(u"Hilfe"));
    btnStatEigListenErgebnisSchliessen =
        Knopf(this, unten, u"btnStatEigListenErgebnisSchliessen", bkGClose, Uebersetze(u"Schließen"));
    lStatEigListenErgebnisanzkv7 = Neu<TLabel>(this, panelStatEigListenErgebnis, u"lStatEigListenErgebnisanzkv7");
    lStatEigListenErgebnisanzkv7->SetAlign(alBottom);
    lStatEigListenErgebnisanzkv7->SetAlignment(taCenter);
    lStatEigListenErgebnisanzkv7->Font().SetStyle({fsBold});
    BrowStatEigListenErgebnis = new TqkBrow(this);
    BrowStatEigListenErgebnis->SetName(u"BrowStatEigListenErgebnis");
    BrowStatEigListenErgebnis->SetParent(panelStatEigListenErgebnis);
    BrowStatEigListenErgebnis->SetAlign(alClient);
    BrowStatEigListenErgebnis->keinresize = true;
    // The result panel is moved into a tab of the owning window later, and a parent destroys its
    // child controls. The browser can therefore go before this form does, and Notification then
    // has to drop the pointers to it.
    BrowStatEigListenErgebnis->FreeNotification(this);
    // Common frame of the three outputs: 0 prints, 1 writes HTML, 2 exports. The buttons of the
    // result panel are locked meanwhile so that no second output starts on top of the first. A
    // failure is logged and ends here, which lets the unlocking below run in that case too. The
    // focus is handed back to the browser because disabling the pressed button takes it away.
    auto ausgabe = [this](int art) {
        Knoepfe(panelStatEigListenErgebnis, false);
        try {
            if (StatEigListenErgebnisBrowCtrl) {
                if (art == 0) StatEigListenErgebnisBrowCtrl->DoDruck();
                if (art == 1) StatEigListenErgebnisBrowCtrl->DoHTML();
                if (art == 2) StatEigListenErgebnisBrowCtrl->DoExport();
            }
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"TStatistiken_EigListenForm.Ausgabe");  // the buttons come back below
        }
        Knoepfe(panelStatEigListenErgebnis, true);
        if (BrowStatEigListenErgebnis && BrowStatEigListenErgebnis->CanFocus()) BrowStatEigListenErgebnis->SetFocus();
    };
    btnStatEigListenErgebnisDruck->OnClick = [ausgabe](TObject*) { ausgabe(0); };
    btnStatEigListenErgebnisHTML->OnClick = [ausgabe](TObject*) { ausgabe(1); };
    btnStatEigListenErgebnisExport->OnClick = [ausgabe](TObject*) { ausgabe(2); };
    btnStatEigListenErgebnisZurueck->OnClick = [this](TObject*) { btnStatEigListenErgebnisZurueckClick(); };
    // Ends the owner's whole statistics window, unlike the back button, which just switches the
    // tab.
    btnStatEigListenErgebnisSchliessen->OnClick = [this](TObject* s) {
        if (Statowner) StatistikFkt().Statalle_Beenden(Statowner, s);
    };
    btnStatEigListenErgebnisHilfe->OnClick = [](TObject*) {
        if (!Application->HelpContext(kHilfeStatEigListen)) ZeigeModulFehlt(Uebersetze(u"Hilfe"));
    };

    // Defers the evaluation to the message loop, so the click handler can return and the result
    // tab can appear before the long run begins. It starts disabled; StarteStatEigListe arms it
    // and the handler switches it off again.
    TimerStatEigListenErgebnisShow = new TTimer(this);
    TimerStatEigListenErgebnisShow->SetInterval(1);
    TimerStatEigListenErgebnisShow->SetEnabled(false);
    TimerStatEigListenErgebnisShow->OnTimer = [this](TObject*) { TimerStatEigListenErgebnisShowTimer(); };
    InitForm();
    InitListeErweitert();
}

// The order counts: the timer stops first so it cannot start an evaluation on objects being freed,
// and the browser controller goes before the two tables because it was given raw pointers to them.
TStatistiken_EigListenForm::~TStatistiken_EigListenForm() {
    if (TimerStatEigListenErgebnisShow) TimerStatEigListenErgebnisShow->SetEnabled(false);
    FortschrittWinCtrl.reset();
    StatEigListenErgebnisBrowCtrl.reset();
    dbbrowStatEigListenErgebnis.reset();
    dbStatListe.reset();
}

// Clears both references to a browser that is being destroyed, the form's own and the
// controller's, so that later calls find null instead of a dead object. This is why the rest of
// the form tests BrowStatEigListenErgebnis before using it.
void TStatistiken_EigListenForm::Notification(TComponent* component, TOperation operation) {
    TqkForm::Notification(component, operation);
    if (operation != opRemove || !component || component != BrowStatEigListenErgebnis) return;
    BrowStatEigListenErgebnis = nullptr;
    if (StatEigListenErgebnisBrowCtrl) StatEigListenErgebnisBrowCtrl->brow = nullptr;
}

// Walks the form's components, not the children of the area, so buttons on nested panels are found
// too. It keeps working after the panels have moved to another window's tabs, because moving
// changes the parent and not the owner. Buttons outside the area keep their state.
void TStatistiken_EigListenForm::Knoepfe(TWinControl* bereich, bool an) {
    if (!bereich) return;
    for (Integer i = 0; i < ComponentCount(); ++i)
        if (auto* b = dynamic_cast<TqkBitBtn*>(Components(i)))
            if (bereich->ContainsControl(b)) b->SetEnabled(an);
}

// Creates just what is still missing, so it may be called before any use. The controller must come
// last, as it takes raw pointers to both tables. Its DXCC kind and empty text are starting values
// until Reinit passes the real ones in StarteStatEigListe.
void TStatistiken_EigListenForm::InitObjekte() {
    if (!dbStatListe) dbStatListe = std::make_unique<TdbStatListe>(eStatListe, eTreiberSQLite);
    if (!dbbrowStatEigListenErgebnis)
        dbbrowStatEigListenErgebnis = std::make_unique<TdbStatListe>(eStatListeTemp, eTreiberSQLite);
    if (!StatEigListenErgebnisBrowCtrl)
        StatEigListenErgebnisBrowCtrl = std::make_unique<TStatEigListenErgebnisBrowCtrl>(
            BrowStatEigListenErgebnis, false, StatSet(stDXCC), String(), dbStatListe.get(),
            dbbrowStatEigListenErgebnis.get(), GetSkalForm());
}

void TStatistiken_EigListenForm::InitMitDaten() { InitListeErweitert(); }

// Rebuilds both tile lists from scratch. Each line has three fields separated by semicolons, and
// the third one is the key for starting: the kind letter for own lists, the task number for
// ready-made ones.
void TStatistiken_EigListenForm::InitListeErweitert() {
    InitObjekte();
    tsEigene->Clear();
    tsTemplates->Clear();
    const enumsetStatTyp was = Statowner ? StatistikFkt().Statalle_StatWas(Statowner) : StatSet(stDXCC);
    const Char letter = Statistiken().GetStatCharSet(was);
    const String plural = Statistiken().GetStatString(was, 6);
    {
        // A separate table object walks the definitions, so the record held in dbStatListe, which
        // may be waiting for its evaluation, is not moved. The block frees it before the tiles are
        // refreshed.
        TdbStatListe l(eStatListe, eTreiberSQLite);
        for (bool ok = l.Erste(1, eDBLimitAll, String()); ok; ok = l.Naechste(true, true)) {
            // A kind without a letter shows no own lists at all, even if a stored definition had
            // an empty letter as well.
            if (l.ListTyp() != letter || letter == Char(0)) continue;
            // Several flags may be set at once, and the first match names the list. With both
            // nurnichtgearbeitet and nurBestaetigteQSO set, for instance, the tile speaks of
            // entities not yet worked. With none of the four set it says worked.
            String d = l.nurNichtBestaetigt()   ? Uebersetze(u"nur nicht-bestätigte")
                       : l.nurnichtgearbeitet() ? Uebersetze(u"bisher nicht gearbeitete")
                       : l.nurBestaetigteQSO()  ? Uebersetze(u"nur bestätigte")
                       : l.AuchLeere()          ? Uebersetze(u"alle")
                                                : Uebersetze(u"gearbeitete");
            d += u" " + plural;
            if (l.EintragCall() || l.EintragDatum()) d += u" " + Uebersetze(u"mit Erst-QSO");
            // A list of entities not yet worked gets no addition about bands or modes.
            if (!l.nurnichtgearbeitet()) d += u" " + Uebersetze(l.bandoben() ? u"pro Mode/Band" : u"pro Band");
            // WaehleEigene reads fields 1 and 3 back to find the record, so a change of the field
            // order here has to be made there and in Kachel too.
            tsEigene->Add(l.Name() + u";" + d + u";" + String(1, l.ListTyp()));
        }
    }
    const char16_t* titel[5] = {u"Erstes QSO", u"Erstes bestätigtes QSO", u"Nicht gearbeitet", u"Noch nicht bestätigt",
                                u"Bestätigt"};
    // The number stored in field 3 is the index plus one and selects the case in
    // lAufgErweitertClick. The titles, the switch there and the label names in
    // StatEigListenAufgabe must therefore keep the same order.
    for (Integer i = 0; i < 5; ++i) {
        const String text = Statowner ? StatistikFkt().StatAlle_GetAufgabenErweitertCaption(Statowner, i + 1) : String();
        tsTemplates->Add(Uebersetze(titel[i]) + u";" + text + u";" + IntToStr(i + 1));
    }
    // The counts are set after both lists are complete, so every index the controls ask for has
    // its line. The repaint is requested as well, since the texts can change while the number of
    // tiles stays the same.
    ControlListEigene->SetItemCount(tsEigene->Count());
    ControlListTemplates->SetItemCount(tsTemplates->Count());
    ControlListEigene->Invalidate();
    ControlListTemplates->Invalidate();
}

// Makes the selected tile's definition the current record of dbStatListe, searched by kind letter
// and name. The answer is false when no tile is selected, the tables are not made yet or the
// record is not found; the callers then do nothing with the definition. The test for an empty
// letter protects the access to its first character.
bool TStatistiken_EigListenForm::WaehleEigene() {
    const Integer i = ControlListEigene->ItemIndex();
    if (i < 0 || i >= tsEigene->Count() || !dbStatListe) return false;
    const String z = (*tsEigene)[i];
    const String name = Strings().FindeWertCSV(1, z, false);
    const String typ = Strings().FindeWertCSV(3, z, true);
    return !typ.empty() && dbStatListe->FindeTypName(typ[0], name);
}

// The page's buttons stay locked while the entry dialog is open. Afterwards the tiles are read
// anew whatever happened, so they match the stored definitions after a cancel or an error too.
void TStatistiken_EigListenForm::btnStatListNeuKv4Click() {
    Knoepfe(panelErweitertUntergrund, false);
    try {
        InitObjekte();
        const enumsetStatTyp was = Statowner ? StatistikFkt().Statalle_StatWas(Statowner) : StatSet(stDXCC);
        const String dx = Statowner ? StatistikFkt().Statalle_StatDXCC(Statowner) : String();
        StatEigListenFkt().Neu(*dbStatListe, was, dx);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TStatistiken_EigListenForm.btnStatListNeuKv4Click");  // buttons come back below
    }
    Knoepfe(panelErweitertUntergrund, true);
    InitListeErweitert();
}

void TStatistiken_EigListenForm::btnStatListaendernKv4Click() {
    Knoepfe(panelErweitertUntergrund, false);
    try {
        // Aendern edits the current record, so the selected tile has to be loaded first. Without a
        // selection no dialog opens and the tiles are merely rebuilt.
        if (WaehleEigene()) {
            const enumsetStatTyp was = Statowner ? StatistikFkt().Statalle_StatWas(Statowner) : StatSet(stDXCC);
            const String dx = Statowner ? StatistikFkt().Statalle_StatDXCC(Statowner) : String();
            StatEigListenFkt().Aendern(*dbStatListe, was, dx);
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TStatistiken_EigListenForm.btnStatListaendernKv4Click");  // buttons come back below
    }
    Knoepfe(panelErweitertUntergrund, true);
    InitListeErweitert();
}

void TStatistiken_EigListenForm::btnStatListLoeschenKv4Click() {
    Knoepfe(panelErweitertUntergrund, false);
    try {
        // Loeschen puts the question to the user itself, so none is asked here; it too works on
        // the record that WaehleEigene has made current.
        if (WaehleEigene()) StatEigListenFkt().Loeschen(*dbStatListe);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TStatistiken_EigListenForm.btnStatListLoeschenKv4Click");  // buttons come back below
    }
    Knoepfe(panelErweitertUntergrund, true);
    InitListeErweitert();
}

// With templ set, the definition already in dbStatListe is run, provided it is marked as a
// ready-made one; otherwise the selected own list is loaded. The buttons are locked just for the
// preparation, because StarteStatEigListe arms the timer and returns before the evaluation has
// begun.
void TStatistiken_EigListenForm::Starteauswertung(bool templ) {
    Knoepfe(panelErweitertUntergrund, false);
    const bool da = templ ? dbStatListe && dbStatListe->Template() : WaehleEigene();
    if (da) StarteStatEigListe();
    Knoepfe(panelErweitertUntergrund, true);
}

// With an owner the whole tile line goes to the window, without one the task is run directly. A
// number that cannot be read becomes 0 there, which lAufgErweitertClick rejects.
void TStatistiken_EigListenForm::btnControlListTemplatesStartClick() {
    const Integer i = ControlListTemplates->ItemIndex();
    if (i < 0 || i >= tsTemplates->Count()) return;
    const String z = (*tsTemplates)[i];
    // The window's task label of that number runs the list, as a click on the task page does.
    if (Statowner) StatistikFkt().StatAlle_AufgabenErweitertClick(Statowner, z);
    else lAufgErweitertClick(StrToIntDef(Strings().FindeWertCSV(3, z, true), 0), Strings().FindeWertCSV(1, z, true));
}

// Builds one of the five ready-made definitions in dbStatListe and starts it; nothing here adds it
// to the stored lists. Numbers outside 1 to 5 are ignored, which also means that the default
// branch below stands for task 5 alone.
void TStatistiken_EigListenForm::lAufgErweitertClick(Integer nr, const String& titel) {
    if (nr < 1 || nr > 5) return;
    InitObjekte();
    const enumsetStatTyp was = Statowner ? StatistikFkt().Statalle_StatWas(Statowner) : StatSet(stDXCC);
    TdbStatListe& d = *dbStatListe;
    // The defaults must come first, since every setting after this line overrides one of them.
    TStatEigListenFkt::SetzeVorgaben(d, Statistiken().GetStatCharSet(was));
    d.SetName(titel);
    // This mark is what Starteauswertung checks before it runs a ready-made list again.
    d.setTemplate(true);
    d.setStatname(true);
    for (Integer b = 0; b <= 100; ++b) d.setBaender(b, true);
    d.setAlleModi(true);
    // Each case sets just what differs from the defaults. Tasks 2 and 5 both take confirmed QSOs
    // only, but 5 switches off call and date and narrows the entry to 5, while 2 leaves those
    // three as SetzeVorgaben set them.
    switch (nr) {
        case 1: d.setAuchdeleted(false); break;
        case 2:
            d.setNurBestaetigteQSO(true);
            d.setAuchdeleted(false);
            break;
        case 3: d.setNurnichtgearbeitet(true); break;
        case 4:
            d.setNurNichtBestaetigt(true);
            d.setAlleBaender(true);
            d.setBandoben(false);
            d.setEintragCall(false);
            d.setEintragDatum(false);
            break;
        default:
            d.setAuchdeleted(false);
            d.setNurBestaetigteQSO(true);
            d.setEintragCall(false);
            d.setEintragDatum(false);
            d.setEintragBreite(5);
            break;
    }
    StarteStatEigListe();
}

// Expects the wanted definition in dbStatListe. It brings the result tab to the front, binds the
// browser to the kind and definition, and leaves the evaluation to the timer.
void TStatistiken_EigListenForm::StarteStatEigListe() {
    InitObjekte();
    if (Statowner) StatistikFkt().Statalle_SetTabStatEigListenErgebnis(Statowner);
    const enumsetStatTyp was = Statowner ? StatistikFkt().Statalle_StatWas(Statowner) : StatSet(stDXCC);
    const String dx = Statowner ? StatistikFkt().Statalle_StatDXCC(Statowner) : String();
    // The list's layout was held while the form was built; the painted list sizes its rows only
    // when it may lay itself out, so the hold ends before the list is bound.
    if (BrowStatEigListenErgebnis) BrowStatEigListenErgebnis->keinresize = false;
    StatEigListenErgebnisBrowCtrl->Reinit(was, dx, dbStatListe.get());
    if (BrowStatEigListenErgebnis) BrowStatEigListenErgebnis->OhneDrag = true;
    lStatEigListenErgebnisBrowCaption->SetCaption(Uebersetze(u"Auswertung") + u": " + dbStatListe->Name());
    if (Statowner) StatistikFkt().StatAlle_AktualisiereRechts(Statowner);
    // From here until the timer handler runs, dbStatListe must not be loaded with another
    // definition, as the handler evaluates whatever it holds then.
    TimerStatEigListenErgebnisShow->SetEnabled(true);
}

void TStatistiken_EigListenForm::TimerStatEigListenErgebnisShowTimer() {
    // While the window is not active the timer stays on, so the test is repeated at the next tick
    // until the window is ready.
    if (Statowner && !StatistikFkt().Statalle_Aktiv(Statowner)) return;  // fires again
    // Must be switched off before the work starts: Fortschritt processes messages during the run,
    // and a further tick would begin a second evaluation inside the first.
    TimerStatEigListenErgebnisShow->SetEnabled(false);
    if (!StatEigListenErgebnisBrowCtrl || !dbStatListe) return;
    StatEigListenErgebnisBrowCtrl->DBClear();
    const enumsetStatTyp was = Statowner ? StatistikFkt().Statalle_StatWas(Statowner) : StatSet(stDXCC);
    const String dx = Statowner ? StatistikFkt().Statalle_StatDXCC(Statowner) : String();
    TdbProject* p = Statowner ? StatistikFkt().Statalle_dbProject(Statowner) : nullptr;
    try {
        // The null at the end declines the text list of result lines; the browser shows them from
        // the line table. The lambda passes the cancel flag on by reference, so a cancel in the
        // progress window gets back to the evaluation.
        StatEigListenFkt().InitStatTemp(
            *dbStatListe, was, dx,
            [this](enumStatEigListenFortschritt m, Integer pos, Integer max, const String& s, bool& abbruch) {
                Fortschritt(Integer(m), pos, max, s, abbruch);
            },
            p, nullptr);
    } catch (const std::exception& e) {
        // After a failure the handler still goes on to the footer and the browser refresh, so the
        // page shows the state of the table as the broken run left it.
        ProtokolliereAusnahme(u"TStatistiken_EigListenForm.TimerStatEigListenErgebnisShowTimer");
        Messages().qkFehler(Uebersetze(u"Die Auswertung ist fehlgeschlagen:") + u" " + Utf8ToString(e.what()));
    }
    lStatEigListenErgebnisanzkv7->SetCaption(StatEigListenErgebnisBrowCtrl->GetErgebnisFuss());
    lStatEigListenErgebnisanzkv7->SetVisible(true);
    if (BrowStatEigListenErgebnis) BrowStatEigListenErgebnis->SetAndUpdateBrowser(0, eBrowRefExakt, true, String());
}

// Init opens the progress window, Progress updates it and any other mode closes it. As the
// evaluation reports its end after a failure too, the window does not stay behind.
void TStatistiken_EigListenForm::Fortschritt(Integer mode, Integer pos, Integer max, const String& s, bool& abbruch) {
    if (mode == eStatEigListenFInit) {
        FortschrittWinCtrl = std::make_unique<TFortschrittWinCtrl>();
        FortschrittWinCtrl->Init(Application, String(), String(), 0, false, false, false);
        FortschrittWinCtrl->Execute();
    } else if (mode == eStatEigListenFProgress) {
        // The window is tested each time because DoFormCloseOderHide can free it while messages
        // are being processed, in the middle of a run.
        if (FortschrittWinCtrl) FortschrittWinCtrl->UpdateAnzeige(s, pos, abbruch, max);
        // The evaluation runs on the UI thread, so without this call neither the display nor a
        // click on cancel would be handled before the end.
        Application->ProcessMessages();
    } else {
        FortschrittWinCtrl.reset();
    }
}

void TStatistiken_EigListenForm::btnStatEigListenErgebnisZurueckClick() {
    if (Statowner) StatistikFkt().Statalle_SetTabErweitert(Statowner);
}

// Before InitObjekte has made the controller there is nothing to update. Without a project the
// controller gets null in place of the QSO view.
void TStatistiken_EigListenForm::AktualisiereListeVonRechts(bool update) {
    if (!StatEigListenErgebnisBrowCtrl) return;
    TdbProject* p = Statowner ? StatistikFkt().Statalle_dbProject(Statowner) : nullptr;
    StatEigListenErgebnisBrowCtrl->AktualisiereListenVonRechts(false, false, false, update, p ? &p->QSOSicht() : nullptr);
}

// The panels are shown inside the owner's tabs, so the owner's scaling form applies; the form's
// own is used only when it stands alone.
TqkForm* TStatistiken_EigListenForm::GetSkalForm() { return Statowner ? Statowner->GetSkalForm() : TqkForm::GetSkalForm(); }

void TStatistiken_EigListenForm::AnpassungNachZoom(bool erzwingen) {
    Spur(u"TStatistiken_EigListenForm.AnpassungNachZoom in", 1);
    TqkForm::AnpassungNachZoom(erzwingen);
    Form_anpassungnachzoomvorgemerkt = false;
    ToLayoutBasis& L = LayoutObjekt();
    L.AnpassungFontsizeNachZoom(this, panelErweitertUntergrund, nullptr, false);
    // Both helpers call Wert2ScreenX; they differ in the font factor, x following the width of the
    // font and y its height.
    auto x = [this](Integer i) { return TqkForm::Wert2ScreenX(i, false, eFontFaktorWidth); };
    auto y = [this](Integer i) { return TqkForm::Wert2ScreenX(i, false, eFontFaktorHeight); };
    // A tile: its frame as large as the tile, the start button at the foot with its margins (20
    // left and right, 10 below), title and description above it.
    const Integer bw = x(150), bh = y(150);
    struct TKachel {
        TControlList* cl;
        TLabel *titel, *text;
        TShape* rahmen;
        TqkControlListButton* start;
    };
    for (const TKachel& k : {TKachel{ControlListTemplates, lTemplatesTitel, lTemplatesText, shapeTemplates, btnControlListTemplatesStart},
                             TKachel{ControlListEigene, lEigeneTitel, lEigeneText, shapeEigene, btnControlListEigeneStart}}) {
        k.cl->SetItemWidth(bw);
        k.cl->SetItemHeight(bh);
        k.rahmen->SetBounds(0, 0, bw, bh);
        // Worked out from the foot upwards. Without scaling the button starts at 150 - 10 - 25 =
        // 115 and is 150 - 2 * 20 = 110 wide.
        const Integer knopfOben = bh - y(10) - y(25);
        k.start->SetBounds(x(20), knopfOben, std::max<Integer>(1, bw - 2 * x(20)), y(25));
        for (TLabel* l : {k.titel, k.text}) l->Font().SetName(Font().Name());
        k.start->Font().SetName(Font().Name());
        k.titel->Font().SetSize(RemFontX(1.1, nullptr));
        k.text->Font().SetSize(RemFontX(1, nullptr));
        k.start->Font().SetSize(RemFontX(1, nullptr));
        for (TLabel* l : {k.titel, k.text}) L.CheckStyleKontrast(l->Font(), false);
        L.CheckStyleKontrast(k.start->Font(), false);
        // The title row grows with the font, which is why the fonts are set before measuring.
        // Without scaling, a letter height of 18 keeps the row at 20, while 24 makes it 26.
        const Integer th = std::max<Integer>(y(20), k.titel->Canvas().TextHeight(u"X") + 2);
        k.titel->SetBounds(x(10), y(8), std::max<Integer>(1, bw - x(20)), th);
        // The description gets what is left between title and button: with a title row of 20 it
        // starts at 8 + 20 + 4 = 32 and is 115 - 32 - 4 = 79 high. The lower limit of 1 keeps the
        // height positive when large fonts use up the space.
        const Integer textOben = k.titel->Top() + th + y(4);
        k.text->SetBounds(x(10), textOben, std::max<Integer>(1, bw - x(20)), std::max<Integer>(1, knopfOben - textOben - y(4)));
        k.cl->Invalidate();
    }
    lStatEigListenErgebnisanzkv7->Font().SetSize(RemFontX(1, nullptr));
    L.changebtn(this, panelbuttonsStatListrechtsKv4, 32, false, 0);
    // The headings in black or white against what they stand on: their panel's colour (the
    // program's background colour only where the panel has none of its own).
    const TColor hg = oSetups ? Setups().HintergrundColor_gc(true, L.Farbschema()) : clBtnFace;
    for (TLabel* l : {lueberschriftTemplates, lUeberschriftEigene}) {
        l->Font().SetSize(RemFontX(1.5, nullptr));
        auto* unter = dynamic_cast<TPanel*>(l->Parent());
        l->Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(unter ? unter->Color() : hg, 0));
    }
    if (!panelErweitertUntergrund->Visible()) panelErweitertUntergrund->SetVisible(true);
    if (!panelStatEigListenErgebnis->Visible()) panelStatEigListenErgebnis->SetVisible(true);
    Spur(u"TStatistiken_EigListenForm.AnpassungNachZoom out", 2);
}

// The columns are written while the controller still exists. The progress window is closed here as
// well, since a run may be going on when the form is closed or hidden.
void TStatistiken_EigListenForm::DoFormCloseOderHide() {
    if (StatEigListenErgebnisBrowCtrl) StatEigListenErgebnisBrowCtrl->SchreibeSpalten();
    FortschrittWinCtrl.reset();
}

// ---------------------------------------------------------------- the window's side

namespace {

// Returns the form kept in the caller's slot or makes it on first use. Only the two panels move
// into the tabs; the form remains the owner of all controls. The zoom adjustment follows the move,
// so the layout is done with the panels in their final place.
TStatistiken_EigListenForm* Form(TqkForm* owner, TqkForm*& slot, TWinControl* tabListe, TWinControl* tabErgebnis) {
    auto* f = dynamic_cast<TStatistiken_EigListenForm*>(slot);
    if (!f) {
        f = new TStatistiken_EigListenForm(owner);
        slot = f;
        f->panelErweitertUntergrund->SetParent(tabListe);
        f->panelStatEigListenErgebnis->SetParent(tabErgebnis);
        f->AnpassungNachZoom(false);
    }
    return f;
}

}  // namespace

// The tiles are rebuilt at every showing, because the kind chosen in the window or the stored
// definitions may have changed since the last time.
void StatEigListenZeigen(TqkForm* owner, TqkForm*& slot, TWinControl* tabListe, TWinControl* tabErgebnis) {
    if (!owner || !tabListe || !tabErgebnis) return;
    Form(owner, slot, tabListe, tabErgebnis)->InitMitDaten();
}

// Runs the ready-made list that belongs to a task label. The position in the table gives the
// number: lAufgErweitertNichtGearbeitet stands at index 2 and starts task 3. An unknown label does
// nothing, and no form is made for it.
void StatEigListenAufgabe(TqkForm* owner, TqkForm*& slot, TWinControl* tabListe, TWinControl* tabErgebnis,
                          const String& labelName, const String& caption) {
    if (!owner || !tabListe || !tabErgebnis) return;
    static const char16_t* const namen[5] = {u"lAufgErweitertErste", u"lAufgErweitertErsteBestaetigt",
                                             u"lAufgErweitertNichtGearbeitet", u"lAufgErweitertNichtBestaetigt",
                                             u"lAufgErweitertBestaetigt"};
    for (Integer i = 0; i < 5; ++i)
        if (labelName == namen[i]) {
            TStatistiken_EigListenForm* f = Form(owner, slot, tabListe, tabErgebnis);
            // The tile page is refreshed before the start, so the back button on the result page
            // leads to tiles of the current kind.
            f->InitMitDaten();
            f->lAufgErweitertClick(i + 1, caption);
            return;
        }
}

/*
 * Builds a dialog of explanatory texts in a scroll box, with underlined labels between them that
 * act as switches for view options. The constructor lays the controls out from top to bottom and
 * then has Beschrifte fill the switch captions from the stored settings. Six switches act on their
 * option at once and then call Beschrifte again, so the caption follows the setting; the column
 * switch opens a selection instead. The date-limit box and the check box are stored only by
 * btnOKClick. Handlers reach the entry window LE through optional hooks, each tested before its
 * call.
 */
#include "mainwin/window/neuigkeiten.h"

#include "mainwin/window/haupt_dienste.h"
#include "mainwin/window/modul_dispatcher.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/registry_strings.h"
#include "platform/rtl/sysutils.h"
#include "foundation/shell_open.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/browser/brow_zustand.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/logliste_rolle.h"
#include "ui/widgets/winskal.h"

namespace {

const THauptErweiterungHooks& H() { return HauptErweiterungHooks(); }

String U(const char16_t* s) { return Uebersetze(s); }

// The two main QSO lists.
constexpr Integer kListe = 39, kListe2 = 41;

// Stores the view type of list n, also for a list without a stored state.
void SchreibeAnsicht(Integer n, enumbrLayoutInhalt a) {
    SchreibeBrowLayoutInhalt(n, a);
    // The read-back shows whether the write took effect. Only if the list still reports another
    // view is a complete state written by hand below.
    if (LeseBrowLayoutInhalt(n) == a) return;
    TRegArr r;
    // r is handed to ZustandSpaltenText below, so it carries the new view before the text is
    // formed; its other fields keep their initial values.
    r.aktAnsicht = static_cast<Byte>(a);
    // The value is named after the list, "Liste39" for n = 39, and holds four parts joined by "-":
    // key, view, short width and column text.
    SchreibeRegistryString(u"KV", u"7", u"Liste" + IntToStr(n),
                           IntToStr(r.aktKey) + u"-" + IntToStr(Integer(a)) + u"-" + IntToStr(r.KurzBreite) + u"-" +
                               kv::detail::ZustandSpaltenText(r),
                           0);
}

// Without oSetups the scheme counts as eFarbschemaNo, which gives the colours for a scheme other
// than the two night ones.
bool Nacht() {
    const enumFarbschema s = oSetups ? oSetups->AktFarbschema() : eFarbschemaNo;
    return s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7;
}

}  // namespace

// LE is kept as a plain pointer and only tested for null later, so the entry window has to outlive
// this one.
TUpdateInfoKV7KV6::TUpdateInfoKV7KV6(TComponent* AOwner, bool, TCustomForm* le) : TqkForm(AOwner, false), LE(le) {
    SetName(u"UpdateInfoKV7KV6");
    SetCaption(U(u"Wissenswertes zur QSO-Anzeige"));
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    SetPosition(poScreenCenter);
    SetClientWidth(762);
    SetClientHeight(951);
    SetKeyPreview(true);
    Form_HatScrollbox = true;

    // The panel is a child of the form, not of the scroll box, so the check box, the link and OK
    // stay visible while the texts scroll.
    auto* unten = new TPanel(this);
    unten->SetParent(this);
    unten->SetAlign(alBottom);
    unten->SetHeight(41);
    unten->SetBevelOuter(bvNone);
    unten->SetCaption(u"");
    checkinfo = new TCheckBox(this);
    checkinfo->TComponent::SetName(u"checkinfo");
    checkinfo->SetParent(unten);
    checkinfo->SetBounds(12, 10, 300, 22);
    checkinfo->SetCaption(U(u"Diese Information nicht mehr anzeigen"));
    Label4 = new TLabel(this);
    Label4->SetName(u"Label4");
    Label4->SetParent(unten);
    Label4->SetBounds(320, 12, 220, 20);
    Label4->SetCaption(U(u"Mehr Info's zur neuen Version"));
    Label4->SetCursor(crHandPoint);
    Label4->Font().SetStyle(fsUnderline);
    Label4->OnClick = [this](TObject* s) { Label4Click(s); };
    btnOK = new TButton(this);
    btnOK->TComponent::SetName(u"btnOK");
    btnOK->SetParent(unten);
    btnOK->SetBounds(650, 6, 100, 30);
    btnOK->SetCaption(u"OK");
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    // The window's only way out (it has no close icon): Escape presses it.
    btnOK->SetCancel(true);

    Label1 = new TLabel(this);
    Label1->SetName(u"Label1");
    Label1->SetParent(this);
    Label1->SetAlign(alTop);
    Label1->SetAlignment(taCenter);
    Label1->SetAutoSize(false);
    Label1->SetHeight(48);
    Label1->Font().SetSize(16);
    Label1->Font().SetStyle(fsBold);
    Label1->SetCaption(U(u"Wissenswertes zur QSO-Anzeige"));

    ScrollBox1 = new TScrollBox(this);
    ScrollBox1->SetName(u"ScrollBox1");
    ScrollBox1->SetParent(this);
    ScrollBox1->SetAlign(alClient);
    ScrollBox1->SetBorderStyle(bsNone);
    ScrollBox1->SetAutoScroll(true);
    // The y position of the next control. Both lambdas below hold it by reference and move it on,
    // so the order of their calls is the order on the screen.
    Integer top = 8;
    // 762 - 68 = 694. With the left edge at 24 a text ends at 718, which leaves 44 pixels at the
    // right of the client width for the scroll bar.
    const Integer breite = 762 - 68;
    const TColor ueberschrift = Nacht() ? RGB(198, 156, 109) : RGB(0, 106, 213);
    // Places a label at top and moves top on by the height plus 6. The first paragraph of height
    // 60 sits at 8 and moves top to 74; the heading of height 24 after it moves top to 104.
    // AutoSize is off, so the height passed in must fit the wrapped text.
    auto text = [&](const String& s, Integer hoehe, Integer groesse = 10, bool fett = false) {
        auto* l = new TLabel(this);
        l->SetAutoSize(false);
        l->SetWordWrap(true);
        l->Font().SetSize(groesse);
        if (fett) {
            l->Font().SetStyle(fsBold);
            l->Font().SetColor(ueberschrift);
        }
        l->SetParent(ScrollBox1);
        l->SetCaption(s);
        l->SetBounds(24, top, breite, hoehe);
        top += hoehe + 6;
        return l;
    };
    // A switch is a text label with a click handler. It starts with an empty caption, which
    // Beschrifte fills later, and takes 34 pixels in all: 22 for the label, 6 from text and 6 more
    // here.
    auto schalter = [&](const char16_t* name, std::function<void(TObject*)> klick) {
        auto* l = text(String(), 22, 10, false);
        l->SetName(name);
        l->SetCursor(crHandPoint);
        l->Font().SetColor(RGB(0, 106, 213));
        l->Font().SetStyle(fsUnderline);
        l->OnClick = std::move(klick);
        top += 6;
        return l;
    };
    text(U(u"Über den Halbkreis-Schalter in der Titelleiste wechseln Sie zwischen den Farblayouts. Alle "
           u"grundlegenden Listeneinstellungen finden Sie in den neuen Layouts im 3-Strich-Menü, im klassischen "
           u"Layout in den Einstellungsfenstern. Einige davon sind hier zur schnellen Anpassung gesammelt.") +
             u"\n",
         60);
    text(U(u"Tabellen-Ansicht"), 24, 12, true);
    text(U(u"Die Tabellen können Spaltenbreiten haben, die das Programm festlegt und die sich an Schrift und "
           u"Fenstergröße anpassen, oder Spaltenbreiten, die einzeln eingestellt werden.") +
             u"\n",
         44);
    lansichtqso = schalter(u"lansichtqso", [this](TObject* s) { lansichtqsoClick(s); });
    lansichtcluster = schalter(u"lansichtcluster", [this](TObject* s) { lansichtclusterClick(s); });
    text(U(u"Spaltenanzahl in QSO-Listen"), 24, 12, true);
    text(U(u"Standardmäßig wird nur eine Auswahl der wichtigsten Felder gezeigt. In den Layouts \"Bunt\", "
           u"\"Dunkel\" und \"Kontrast\" ändern Sie die Spalten über den 3-Strich-Schalter, im Layout der "
           u"Vorgängerversion über den Schalter \"Spalten\" unter der Liste.") +
             u"\n",
         60);
    lspaltensetup = schalter(u"lspaltensetup", [this](TObject* s) { lspaltensetupClick(s); });
    text(U(u"Tabellen-Lupe"), 24, 12, true);
    text(U(u"Bei der Tabellenansicht mit automatischer Spaltenbreite zeigt das Programm den Inhalt der aktuellen "
           u"Zelle an der Mausposition vergrößert an. "),
         40);
    llupesetup = schalter(u"llupesetup", [this](TObject* s) { llupesetupClick(s); });
    text(U(u"Begrenzung der angezeigten QSOs"), 24, 12, true);
    text(U(u"Das Programm kann unter der QSO-Liste eine Auswahlbox zeigen, die die angezeigten QSOs auf das letzte "
           u"Vierteljahr oder die letzten 30 Tage begrenzt (auf manchen Computern schneller, auch für QSOs "
           u"gewählter Jahre).\r\nDiese Box ist standardmäßig aus und wird in den Programmoptionen oder über den "
           u"3-Strich-Schalter der QSO-Listen eingeschaltet.") +
             u"\n",
         76);
    text(U(u"Auswahlbox für Datumseinschränkung anzeigen:"), 20);
    cSortDatumVierteljahr = new TComboBox(this);
    cSortDatumVierteljahr->TComponent::SetName(u"cSortDatumVierteljahr");
    cSortDatumVierteljahr->SetParent(ScrollBox1);
    cSortDatumVierteljahr->SetStyle(csDropDownList);
    // The box is placed by hand instead of through text, so top has to be moved on by hand as
    // well: 24 for the box and 10 as a gap.
    cSortDatumVierteljahr->SetBounds(24, top, 220, 24);
    // The position of an entry is the number stored in SortDatumVierteljahr, 0 for the quarter up
    // to 3 for showing all. Reordering the entries would change the meaning of stored settings.
    for (const char16_t* e : {u"Vierteljahr", u"30 Tage", u"7 Tage", u"alle anzeigen"})
        cSortDatumVierteljahr->Items().Add(U(e));
    top += 34;
    text(U(u"Seitenweise blättern"), 24, 12, true);
    text(U(u"Die Listen werden mit der Bildlaufleiste oder der Tastatur zeilen- und seitenweise geblättert; unter "
           u"der Liste können zwei weitere Seiten-Schalter gezeigt werden.\r\nSie werden je nach Layout in den "
           u"Programmoptionen oder über den 3-Strich-Schalter der QSO-Listen eingeschaltet.") +
             u"\n",
         60);
    lblaetternsetup = schalter(u"lblaetternsetup", [this](TObject* s) { lblaetternsetupClick(s); });
    text(U(u"Schriftgröße in der Statistiktabelle"), 24, 12, true);
    text(U(u"Die Statistiktabelle im QSO-Eingabefenster passt ihre Schriftgröße an den Platz an; ohne diese "
           u"Anpassung sind manche Bänder oder Modi nur durch Blättern erreichbar.") +
             u"\n",
         44);
    lstatistiksetup = schalter(u"lstatistiksetup", [this](TObject* s) { lstatistiksetupClick(s); });
    text(U(u"Schriftgrößen-Schalter im QSO-Eingabefenster"), 24, 12, true);
    text(U(u"Schriftgrößen setzen Sie am besten auf Standard zurück und stellen sie mit dem Plus- und "
           u"Minus-Schalter der Titelleiste für das ganze Programm ein. Das QSO-Eingabefenster hat einen weiteren "
           u"Schalter, der nur die Schrift einiger seiner Bereiche ändert; er ist standardmäßig verborgen und wird "
           u"unter den Fensterelementen seiner Optionen oder seines Menüs eingeschaltet.") +
             u"\n",
         76);
    lschriftschaltersetup = schalter(u"lschriftschaltersetup", [this](TObject* s) { lschriftschaltersetupClick(s); });
    // Called once the last label is placed, so that the range covers the whole content.
    ScrollBox1->UpdateScrollRange();
    // Needs every switch label and the combo box, which it uses without a null test; it can't move
    // further up.
    Beschrifte();
    InitForm();
    // A screen lower than the window cuts it; its contents scroll.
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormKv4(this, true, true, nullptr);
}

// Reads the settings afresh on each call, so handlers store their change first and call this last.
void TUpdateInfoKV7KV6::Beschrifte() {
    const ToSetupLayout& l = *Setups().getLayout();
    // Picks the caption by the current state: an option that is on gets the text for switching it
    // off. Only the chosen text is translated.
    auto ein = [](bool an, const char16_t* aus, const char16_t* einschalten) { return U(an ? aus : einschalten); };
    // List 39 speaks for both main lists, and every view other than ebrLayoutLang counts as
    // automatic. lansichtqsoClick uses the same test; the two must stay alike, or the caption
    // would announce something else than the click does.
    lansichtqso->SetCaption(ein(LeseBrowLayoutInhalt(kListe) != ebrLayoutLang,
                                u"In Haupt-QSO-Listen automatische Spaltenbreite JETZT AUSSCHALTEN",
                                u"In Haupt-QSO-Listen automatische Spaltenbreite JETZT EINSCHALTEN"));
    lansichtcluster->SetCaption(ein(Setups().getClusterFenster()->SpaltenbreitenAuto,
                                    u"In DX-Cluster-Listen automatische Spaltenbreite JETZT AUSSCHALTEN",
                                    u"In DX-Cluster-Listen automatische Spaltenbreite JETZT EINSCHALTEN"));
    llupesetup->SetCaption(ein(l.DBListe_HintLabel, u"Lupe für alle Tabellen JETZT AUSSCHALTEN",
                               u"Lupe für alle Tabellen JETZT EINSCHALTEN"));
    lblaetternsetup->SetCaption(ein(l.Liste_SeiteHochrunter,
                                    u"Zusätzliche Schalter für das seitenweise Blättern JETZT VERBERGEN",
                                    u"Zusätzliche Schalter für das seitenweise Blättern JETZT ANZEIGEN"));
    lstatistiksetup->SetCaption(ein(Setups().getStatistik()->StatTabelleSchriftAnpassen,
                                    u"Automatische Anpassung der Schriftgröße JETZT AUSSCHALTEN",
                                    u"Automatische Anpassung der Schriftgröße JETZT EINSCHALTEN"));
    lschriftschaltersetup->SetCaption(ein(l.LE_FontskalSchalter,
                                          u"Schriftgrößen-Schalter (Aa) im QSO-Eingabefenster JETZT VERBERGEN",
                                          u"Schriftgrößen-Schalter (Aa) im QSO-Eingabefenster JETZT ANZEIGEN"));
    // This caption doesn't depend on a setting, since the click opens a selection and has no on or
    // off state.
    lspaltensetup->SetCaption(U(u"Für Haupt-QSO-Listen des aktuellen Zuvuzevs die Anzahl oder Reihenfolge der "
                                u"Spalten JETZT FESTLEGEN"));
    cSortDatumVierteljahr->SetItemIndex(Setups().getAnimation()->SortDatumVierteljahr);
}

// Toggles between ebrLayoutLang and ebrLayoutListe1. Another automatic view also goes to
// ebrLayoutLang, and the next click then leads to ebrLayoutListe1, not back to the earlier view.
// With an entry window the change is left to its hook; without one both lists are written here.
void TUpdateInfoKV7KV6::lansichtqsoClick(TObject*) {
    const enumbrLayoutInhalt neu = LeseBrowLayoutInhalt(kListe) != ebrLayoutLang ? ebrLayoutLang : ebrLayoutListe1;
    if (LE) {
        if (H().LEChangebrLayout) H().LEChangebrLayout(LE, static_cast<Byte>(neu));
    } else {
        if (oPreloadsFkt) oPreloadsFkt->Entfernen();
        SchreibeAnsicht(kListe, neu);
        // List 41 gets the view worked out from list 39, so both agree afterwards even if they
        // differed before.
        SchreibeAnsicht(kListe2, neu);
        Setups().IncSetupID();
    }
    Beschrifte();
}

// Changes a copy of the settings block and hands it back through the setter, as the switches below
// do; the other fields of the block go back unchanged.
void TUpdateInfoKV7KV6::lansichtclusterClick(TObject*) {
    if (!LE && oPreloadsFkt) oPreloadsFkt->Entfernen();
    ToSetupClusterFenster c = *Setups().getClusterFenster();
    c.SpaltenbreitenAuto = !c.SpaltenbreitenAuto;
    Setups().setClusterFenster(c);
    Setups().IncSetupID();
    Beschrifte();
}

// Only stores the new value; the setup ID and the entry window are left as they are.
void TUpdateInfoKV7KV6::llupesetupClick(TObject*) {
    ToSetupLayout l = *Setups().getLayout();
    l.DBListe_HintLabel = !l.DBListe_HintLabel;
    Setups().setLayout(l);
    Beschrifte();
}

void TUpdateInfoKV7KV6::lblaetternsetupClick(TObject*) {
    ToSetupLayout l = *Setups().getLayout();
    l.Liste_SeiteHochrunter = !l.Liste_SeiteHochrunter;
    Setups().setLayout(l);
    Setups().IncSetupID();
    // Comes after the setter, so that the entry window is refreshed with the new value already
    // stored.
    if (LE && H().LEAktualisiereVonRechts) H().LEAktualisiereVonRechts(LE, 1);
    Beschrifte();
}

// Refreshes an open entry window, whose statistics table the option concerns, without raising the
// setup ID.
void TUpdateInfoKV7KV6::lstatistiksetupClick(TObject*) {
    ToSetupStatistik s = *Setups().getStatistik();
    s.StatTabelleSchriftAnpassen = !s.StatTabelleSchriftAnpassen;
    Setups().setStatistik(s);
    if (LE && H().LEAktualisiereVonRechts) H().LEAktualisiereVonRechts(LE, 1);
    Beschrifte();
}

void TUpdateInfoKV7KV6::lschriftschaltersetupClick(TObject*) {
    ToSetupLayout l = *Setups().getLayout();
    l.LE_FontskalSchalter = !l.LE_FontskalSchalter;
    Setups().setLayout(l);
    Setups().IncSetupID();
    // The hook gets 2 here, where the other handlers pass 1.
    if (LE && H().LEAktualisiereVonRechts) H().LEAktualisiereVonRechts(LE, 2);
    Beschrifte();
}

// The selection reports no result to this handler, so the ID is raised and the lists are refreshed
// however it ended. Beschrifte isn't needed, as the caption is fixed.
void TUpdateInfoKV7KV6::lspaltensetupClick(TObject*) {
    LogListe().ZeigeAuswahlLogSpalten();
    Setups().IncSetupID();
    if (LE && H().LEAktualisiereListenVonRechts) H().LEAktualisiereListenVonRechts(LE, true, true);
}

void TUpdateInfoKV7KV6::Label4Click(TObject*) {
    // Trailing slashes are removed because the path added below starts with one. The test for
    // empty comes first, since back() on an empty string is not allowed.
    String d = oSetups ? oSetups->DomainHTTPS(true, false) : String();
    while (!d.empty() && d.back() == u'/') d.pop_back();
    const String ziel = d + u"/korvane-my-logbook-innovationsKV7.htm";
    // A bound Go2Internet hook takes precedence; the desktop opens the page only when there is
    // none.
    if (const auto& go = MessageDialogHooks().Go2Internet) go(ziel);
    else kv::detail::OeffneMitDesktop(ziel);
}

// Escape ends up here too, so both ways of leaving the window store the choices.
void TUpdateInfoKV7KV6::btnOKClick(TObject*) {
    const Integer wahl = cSortDatumVierteljahr->ItemIndex();
    // An index of -1 means that nothing is selected; without the test the cast to Byte would turn
    // it into 255. An unchanged choice skips the refresh of the lists.
    if (wahl >= 0 && wahl != Setups().getAnimation()->SortDatumVierteljahr) {
        ToSetupAnimation a = *Setups().getAnimation();
        a.SortDatumVierteljahr = static_cast<Byte>(wahl);
        Setups().setAnimation(a);
        Setups().IncSetupID();
        if (LE && H().LEAktualisiereListenVonRechts) H().LEAktualisiereListenVonRechts(LE, true, true);
    }
    ToSetupWeitere w = *Setups().getWeitere();
    // Both answers are written as a number of their own, 1 for ticked and 2 for not ticked.
    w.Upd.KV7Info = checkinfo->Checked() ? 1 : 2;
    Setups().setWeitere(w);
    if (LE && H().LEAktualisiereVonRechts) H().LEAktualisiereVonRechts(LE, 1);
    // Ends the modal run, so it comes after everything is stored and refreshed.
    SetModalResult(mrOk);
}

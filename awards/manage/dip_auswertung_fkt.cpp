/*
 * Runs the dialog in which an award evaluation is entered or changed, plus the list actions that
 * open it and delete evaluations. TDipAuswertungFkt holds a local TdbProject and gives it to the
 * controller, whose Execute builds the form, fills the record, shows the form modally and stores
 * on OK. Texts and check boxes travel through TDiplomAuswertungEingRec, while the chosen filter
 * and logbook are set as references in the TdbProject and merely displayed through the record.
 * Button clicks go from the form through the controller to TDiplomAuswertungEingFkt.
 * TZDVonBisDiplom is independent of the dialog and serves the award list print.
 */
#include "awards/manage/dip_auswertung_fkt.h"

#include "awards/manage/dip_filter_fkt.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_katalog.h"
#include "awards/tables/dip_texte_fkt.h"
#include "awards/tables/diplom_fkt.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "storage/record_text.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/tools_fkt.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <memory>

TDiplomAuswertungEingFkt* oDiplomAuswertungEingFkt = nullptr;
TDipAuswertungFkt* oDipAuswertungFkt = nullptr;

TDiplomAuswertungEingFkt& DiplomAuswertungEingFkt() { return Gestartet(oDiplomAuswertungEingFkt, "TDiplomAuswertungEingFkt"); }
TDipAuswertungFkt& DipAuswertungFkt() { return Gestartet(oDipAuswertungFkt, "TDipAuswertungFkt"); }

namespace {

constexpr Integer kHilfeAuswertung = 700005001;

// The first character upper-cased when it is a letter a to z; others (umlauts, digits) stay.
String ErsterGross(String s) {
    // The emptiness test has to stand first, since s[0] is read after it. The letter keeps its
    // distance from the start of the alphabet: u'd' is 100, minus 97 plus 65 gives 68, which is
    // u'D'.
    if (!s.empty() && s[0] >= u'a' && s[0] <= u'z') s[0] = static_cast<Char>(s[0] - u'a' + u'A');
    return s;
}

// The evaluation's filter in the working list; false (f on an empty record) when it is gone.
bool FindeFilter(TdbProject& a, TdbDipFilter& f) {
    // A reference of 0 means that no filter is assigned, so no lookup is made. The kind (Eig)
    // belongs to the key together with the number, because own and supplied filters come from
    // different tables and may carry the same number.
    if (a.RefFilterOrig() != 0 && f.FindeEigDipNr(a.FilterEig(), a.RefFilterOrig())) return true;
    f.Clear();
    return false;
}

// The filter's fields and the short text of its award into the record.
void FilterInRec(TdbDipFilter& f, TDiplomAuswertungEingRec& R) {
    R.eFName_text = f.Name();
    R.eKlasse_text = f.Klasse();
    R.memoBemerkung_text = f.Bemerkung();
    R.eDAusgeber_text = f.DAusgeber();
    R.eDName_text = f.DName();
    R.eDPrefix_text = f.DPrefix();
    // The filter row does not supply the short text, so it is read from the award itself. Without
    // an award number, or when the award is not found, the text stays empty, and DatenInForm then
    // disables the button for the award's note.
    TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
    R.memoKurztext_text = f.DipNr() != 0 && d.FindeDipNr(f.DipNr()) ? d.KurzText() : String();
}

String LogbuchName(Integer nr) {
    // Gives an empty name for a number of 0 or less and for a logbook that is not found. The OK
    // handler of the dialog refuses an empty logbook name, so neither case can be confirmed.
    if (nr <= 0) return {};
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    return p.FindeNr(nr) ? p.Name() : String();
}

}  // namespace

// ---------------------------------------------------------------- TDiplomAuswertungEingFkt

bool TDiplomAuswertungEingFkt::InitAuswertungProjectvonNull(TdbProject& a) {
    // Needs the number of the stored row, so SpeichereDatenRec calls this after Add. The changes
    // below are made to the local descriptor and reach the evaluation through setLL. Number 42 is
    // padded to 000042 and gives "D000042.DAT"; a number with more than six digits is not cut, so
    // 1234567 gives "D1234567.DAT".
    TLZuvuzev ll = a.getLL_();
    String datei = IntToStr(a.autore());
    while (datei.size() < 6) datei.insert(datei.begin(), u'0');
    kv::detail::Setze(ll.ImportDatei, u"D" + datei + u".DAT");
    ll.DateiTyp = 9;
    ll.QSOIndexe = 30;
    ll.LBIndexe = 30;
    kv::detail::Setze(ll.Zuvuzevprogramm, u"KORVANE7");
    a.setLL(ll);
    a.InitProjectKV3();
    // Writes the row a second time after Add, now with the descriptor and the field list; the
    // caller reports a failure.
    return a.Change(eDBChangeStd, u"TDiplomAuswertungEingFkt.InitAuswertungProjectvonNull");
}

void TDiplomAuswertungEingFkt::HoleFilter(TdbProject& a, TDiplomAuswertungEingRec& R) {
    // The number picked belongs to the working list, which is built anew at every start. For that
    // reason the evaluation keeps the filter's RefOrig and Eig instead of this number. A result of
    // 0 or a filter that is not found leaves the evaluation and the record as they were.
    const Integer nr = DipFilterFkt().HoleFilterAutore();
    if (nr == 0) return;
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    if (!f.FindeNr(nr)) return;
    // Set in memory only; the row is written when the dialog ends with OK. FilterInRec then
    // refreshes the filter fields and leaves the evaluation's own name and remark alone.
    a.setRefFilterOrig(f.RefOrig());
    a.setFilterEig(f.Eig());
    FilterInRec(f, R);
}

void TDiplomAuswertungEingFkt::HoleZuvuzev(TdbProject& a, TDiplomAuswertungEingRec& R) {
    // NeuAendern is true for a new evaluation. When an existing one is changed, its logbook stays
    // fixed and the user gets a notice instead of the choice.
    if (!R.NeuAendern) {
        Messages().qkHinweis(Uebersetze(u"Auswertung ändern"), Uebersetze(u"Zuvuzevzuordnung"),
                             Uebersetze(u"Ein Zuvuzev kann nur bei einer neuen Auswertung zugeordnet werden"), false);
        return;
    }
    const Integer nr = ToolsFkt().AuswahlZuvuzev(false, Uebersetze(u"Zuvuzev"));
    // The reference and the displayed name are set together so that they cannot disagree. A number
    // of 0 gives an empty name, and the OK handler then asks for a logbook.
    a.setRefLBProject(nr);
    R.eLBName_text = LogbuchName(nr);
}

void TDiplomAuswertungEingFkt::ZeigeAuswertungNotiz(TdbProject& a) {
    // The number goes into the dialog's record; it is stored with the evaluation on OK.
    Integer nummer = a.RefNotiz();
    DiplomFkt().ZeigeNotiz(&a, nullptr, 0, nummer);
    a.setRefNotiz(nummer);
}

void TDiplomAuswertungEingFkt::ZeigeFilterNotiz(TdbProject& a) {
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    if (!FindeFilter(a, f)) return;
    Integer nummer = f.RefNotiz();
    // Kind 2 stands for the note of an own filter (Eig 'E'), kind 1 for that of any other filter.
    // Only a changed number needs storing in the filter, so an unchanged one ends the method
    // below.
    DiplomFkt().ZeigeNotiz(&a, &f, f.Eig() == u'E' ? 2 : 1, nummer);
    if (nummer == f.RefNotiz()) return;
    f.setRefNotiz(nummer);
    // The working list is built anew from the filter's own row at every start: the number goes
    // there too, else the note would be lost with the next start.
    TdbDipFilter quelle(f.Eig() == u'E' ? eDipFilterEig : eDipFilterKV, eTreiberSQLite);
    // The row of the working list is written first, then the row it came from, which is found
    // through RefOrig in the table chosen by Eig. The second write is skipped when the first one
    // fails, and one message covers both.
    bool ok = f.SpeicherFilter(false, false);
    if (ok && quelle.FindeNr(f.RefOrig())) {
        quelle.setRefNotiz(nummer);
        ok = quelle.Change(eDBChangeStd);
    }
    if (!ok) Messages().qkFehler(Uebersetze(u"Der Eintrag konnte nicht gespeichert werden."));
}

namespace {
// The filter's award: the announcement text (ausschreibung) or the own note in the text editor,
// written at once.
void DiplomText(TdbProject& a, bool ausschreibung) {
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    // Ends silently when the evaluation has no usable filter or the filter has no award. The
    // dialog leaves the button for the announcement text enabled, so this test has to catch those
    // cases.
    if (!FindeFilter(a, f) || f.DipNr() == 0) return;
    TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
    if (!d.FindeDipNr(f.DipNr())) return;
    String neu;
    // The editor receives the old text and returns the new one in neu. Whatever neu holds
    // afterwards replaces the stored text, so ZeigeMemoDiplom has to fill it even if the user
    // changed nothing.
    DipTexteFkt().ZeigeMemoDiplom(ausschreibung ? d.DipText() : d.EigText(), neu);
    if (ausschreibung) d.setDipText(neu);
    else d.setEigText(neu);
    if (!d.Change(eDBChangeStd)) Messages().qkFehler(Uebersetze(u"Der Eintrag konnte nicht gespeichert werden."));
}
}  // namespace

void TDiplomAuswertungEingFkt::ZeigeDiplomausschreibung(TdbProject& a) { DiplomText(a, true); }
void TDiplomAuswertungEingFkt::ZeigeDiplomNotiz(TdbProject& a) { DiplomText(a, false); }

// ---------------------------------------------------------------- TDiplomAuswertungEingCtrl

void TDiplomAuswertungEingCtrl::Init(TComponent* owner, TdbProject* db, bool neu, Integer vorgabe) {
    // Only pointers are kept, so the owner and the TdbProject must outlive Execute. A preset of 0
    // means that no filter is suggested.
    aowner = owner;
    dbAuswertung = db;
    NeuAendern = neu;
    FilterVorgabe = vorgabe;
}

void TDiplomAuswertungEingCtrl::InitDatenRec(TDiplomAuswertungEingRec& R) {
    R = TDiplomAuswertungEingRec{};
    if (!dbAuswertung) return;
    TdbProject& a = *dbAuswertung;
    // Has to come before the fields are read, so that a new evaluation starts with empty values
    // and without references of an earlier record.
    if (NeuAendern) a.Clear();
    R.NeuAendern = NeuAendern;
    R.lcaption2_caption = Uebersetze(NeuAendern ? u"neue Auswertung" : u"Auswertung ändern");
    R.eName_text = a.Name();
    R.eBemerkung_text = a.Bemerkung();
    R.CheckLEschnell_checked = a.checkQSOLE_schnell();
    R.CheckLEvoll_checked = a.checkQSOLE_voll();
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    f.Clear();
    // A preset filter is assigned and also suggests the evaluation's name, for example filter
    // "Europa" with class "CW" gives "Europa CW". A preset that no longer exists, like a new
    // evaluation without preset, ends with a cleared f, from which FilterInRec fills empty fields.
    if (FilterVorgabe > 0) {
        if (f.FindeNr(FilterVorgabe)) {
            a.setRefFilterOrig(f.RefOrig());
            a.setFilterEig(f.Eig());
            R.eName_text = f.Name() + u" " + f.Klasse();
        } else f.Clear();
    } else if (!NeuAendern) FindeFilter(a, f);
    FilterInRec(f, R);
    if (NeuAendern) {
        // A new evaluation suggests the logbook of the active project. oProjecte is tested before
        // Projecte() is called; without a project list or an active project the reference is 0 and
        // the user has to choose a logbook.
        TdbProject* akt = oProjecte ? Projecte().getAktProject() : nullptr;
        a.setRefLBProject(akt ? akt->autore() : 0);
    }
    R.eLBName_text = LogbuchName(a.RefLBProject());
}

bool TDiplomAuswertungEingCtrl::SpeichereDatenRec(const TDiplomAuswertungEingRec& R) {
    if (!dbAuswertung) return false;
    TdbProject& a = *dbAuswertung;
    // Only name, remark and the two check boxes are taken from the record. The references to
    // filter, logbook and note were already set in the TdbProject by InitDatenRec or the button
    // actions and are written along with them.
    a.setName(ErsterGross(R.eName_text));
    a.setBemerkung(R.eBemerkung_text);
    a.setcheckQSOLE_schnell(R.CheckLEschnell_checked);
    a.setcheckQSOLE_voll(R.CheckLEvoll_checked);
    bool ok;
    // The order matters: Add creates the row, and InitAuswertungProjectvonNull then forms the file
    // name from its number. If Add fails, && skips the second step.
    if (NeuAendern) ok = a.Add(u"TDiplomAuswertungEingCtrl.SpeichereDatenRec") && DiplomAuswertungEingFkt().InitAuswertungProjectvonNull(a);
    else ok = a.Change(eDBChangeStd, u"TDiplomAuswertungEingCtrl.SpeichereDatenRec");
    if (!ok) Messages().qkFehler(Uebersetze(u"Der Eintrag konnte nicht gespeichert werden."));
    return ok;
}

bool TDiplomAuswertungEingCtrl::Execute() {
    NurUIThread("TDiplomAuswertungEingCtrl.Execute");
    bool ok = false;
    try {
        auto f = std::make_unique<TDiplomAuswertungEingForm>(aowner, this);
        // Form is valid only while the dialog exists. The unique_ptr destroys the form at the end
        // of the try block, also on an exception, and the pointer is reset below on both paths.
        Form = f.get();
        InitDatenRec(f->Rec);
        f->DatenInForm(f->Rec);
        // The cast gives nullptr when the owner is not a window control. Anything but mrOk skips
        // the storing, so the values typed are dropped and Execute returns false.
        if (f->ShowTransparentModal(dynamic_cast<TWinControl*>(aowner)) == mrOk) {
            f->DatenAusForm(f->Rec);
            ok = SpeichereDatenRec(f->Rec);
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDiplomAuswertungEingCtrl.Execute");
        ok = false;
    }
    Form = nullptr;
    return ok;
}

void TDiplomAuswertungEingCtrl::HoleFilter(TDiplomAuswertungEingRec& R) {
    if (dbAuswertung) DiplomAuswertungEingFkt().HoleFilter(*dbAuswertung, R);
}
void TDiplomAuswertungEingCtrl::HoleZuvuzev(TDiplomAuswertungEingRec& R) {
    if (dbAuswertung) DiplomAuswertungEingFkt().HoleZuvuzev(*dbAuswertung, R);
}
void TDiplomAuswertungEingCtrl::ZeigeAuswertungNotiz() {
    if (dbAuswertung) DiplomAuswertungEingFkt().ZeigeAuswertungNotiz(*dbAuswertung);
}
void TDiplomAuswertungEingCtrl::ZeigeFilterNotiz() {
    if (dbAuswertung) DiplomAuswertungEingFkt().ZeigeFilterNotiz(*dbAuswertung);
}
void TDiplomAuswertungEingCtrl::ZeigeDiplomNotiz() {
    if (dbAuswertung) DiplomAuswertungEingFkt().ZeigeDiplomNotiz(*dbAuswertung);
}
void TDiplomAuswertungEingCtrl::ZeigeDiplomausschreibung() {
    if (dbAuswertung) DiplomAuswertungEingFkt().ZeigeDiplomausschreibung(*dbAuswertung);
}

// ---------------------------------------------------------------- TDiplomAuswertungEingForm

TDiplomAuswertungEingForm::TDiplomAuswertungEingForm(TComponent* owner, TDiplomAuswertungEingCtrl* ctrl)
    : TqkForm(owner, false), Ctrl(ctrl) {
    SetName(u"DiplomAuswertungEingForm");
    SetCaption(Uebersetze(u"Eingabe Auswertung"));
    SetHelpContext(kHilfeAuswertung);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(760, 640);

    panelKopf = Neu<TqkPaintPanel>(this, this, u"panelKopf");
    panelKopf->SetAlign(alTop);
    panelKopf->SetHeight(62);
    panelKopf->SetCaption(String());
    lUeberschrift = Neu<TLabel>(this, panelKopf, u"lUeberschrift");
    lUeberschrift->SetBounds(16, 6, 400, 22);
    lUeberschrift->Font().SetHeight(-17);
    lUeberschrift->Font().SetStyle({fsBold});
    lUeberschrift->SetCaption(Uebersetze(u"Auswertung"));
    lCaption2 = Neu<TLabel>(this, panelKopf, u"lCaption2");
    lCaption2->SetBounds(16, 32, 700, 22);
    lCaption2->Font().SetHeight(-15);

    // The counter gives each label a name of its own ("lFeld1", "lFeld2" and so on). The lambdas
    // hold it by reference, which is valid because they are used only inside this constructor.
    Integer nLabel = 0;
    auto beschrift = [this, &nLabel](TWinControl* p, const String& t, Integer x, Integer y, Integer w) {
        auto* l = Neu<TLabel>(this, p, u"lFeld" + IntToStr(++nLabel));
        l->SetAutoSize(false);
        l->SetBounds(x, y + 3, w, 18);
        l->SetCaption(t);
        return l;
    };
    // lw is the width kept for the label in front of the field. For eName, x = 20 and lw = 130
    // place the field at 150 and make the label 124 wide, which leaves a gap of 6. The label is
    // linked to its field by SetFocusControl.
    auto feld = [&](TWinControl* p, const char16_t* name, const String& t, Integer x, Integer y, Integer lw, Integer w,
                    Integer laenge) {
        auto* e = Neu<TqkEdit>(this, p, name);
        e->SetBounds(x + lw, y, w, 24);
        e->SetMaxLength(laenge);
        beschrift(p, t, x, y, lw - 6)->SetFocusControl(e);
        return e;
    };
    auto memo = [&](TWinControl* p, const char16_t* name, const String& t, Integer x, Integer y, Integer lw, Integer w) {
        auto* m = Neu<TMemo>(this, p, name);
        m->SetBounds(x + lw, y, w, 44);
        m->SetReadOnly(true);
        beschrift(p, t, x, y, lw - 6);
        return m;
    };
    auto knopf = [this](TWinControl* p, const char16_t* name, const String& t, TqkBitBtnKind k, Integer x, Integer y, Integer w) {
        auto* b = Neu<TqkBitBtn>(this, p, name);
        b->SetqkKind(k);
        // With an empty text no caption is set, so the help button keeps the one it has from its
        // kind.
        if (!t.empty()) b->SetCaption(t);
        b->SetBounds(x, y, w, 28);
        return b;
    };
    // The panel's own caption is emptied and a bold label serves as title. The groups are placed
    // by hand: the filter group starts at 136 and is 252 high, so it ends at 388, and the next one
    // starts at 396. A change of one height means moving what stands below.
    auto gruppe = [this](const char16_t* name, const String& t, Integer y, Integer h) {
        auto* g = Neu<TqkPaintPanel>(this, this, name);
        g->SetBounds(12, y, 736, h);
        g->SetCaption(String());
        auto* l = Neu<TLabel>(this, g, String(name) + u"Titel");
        l->SetBounds(8, 4, 400, 18);
        l->Font().SetStyle({fsBold});
        l->SetCaption(t);
        return g;
    };

    eName = feld(this, u"eName", Uebersetze(u"Name"), 20, 72, 130, 580, 100);
    eBemerkung = feld(this, u"eBemerkung", Uebersetze(u"Bemerkung"), 20, 102, 130, 580, 100);

    panelFilter = gruppe(u"panelFilter", Uebersetze(u"Filter"), 136, 252);
    eFName = feld(panelFilter, u"eFName", Uebersetze(u"Name"), 8, 26, 130, 460, 100);
    // The fields of this group merely display the chosen filter and its award, therefore they are
    // read-only. They change through btnHoleFilter, which also sets the reference in the
    // evaluation.
    eFName->SetReadOnly(true);
    btnHoleFilter = knopf(panelFilter, u"btnHoleFilter", u"...", bkCustom, 604, 24, 40);
    eKlasse = feld(panelFilter, u"eKlasse", Uebersetze(u"Klasse"), 8, 56, 130, 200, 30);
    eKlasse->SetReadOnly(true);
    memoBemerkung = memo(panelFilter, u"memoBemerkung", Uebersetze(u"Bemerkung"), 8, 86, 130, 580);
    eDName = feld(panelFilter, u"eDName", Uebersetze(u"Diplomname"), 8, 136, 130, 460, 100);
    eDName->SetReadOnly(true);
    eDAusgeber = feld(panelFilter, u"eDAusgeber", Uebersetze(u"Herausgeber"), 8, 166, 130, 200, 30);
    eDAusgeber->SetReadOnly(true);
    eDPrefix = feld(panelFilter, u"eDPrefix", Uebersetze(u"Ausgabeland"), 370, 166, 110, 100, 10);
    eDPrefix->SetReadOnly(true);
    memoKurztext = memo(panelFilter, u"memoKurztext", Uebersetze(u"Diplomkurztext"), 8, 198, 130, 580);

    panelZuvuzev = gruppe(u"panelZuvuzev", Uebersetze(u"Zuvuzev"), 396, 116);
    eLBName = feld(panelZuvuzev, u"eLBName", Uebersetze(u"Name"), 8, 26, 130, 460, 100);
    eLBName->SetReadOnly(true);
    btnHoleZuvuzev = knopf(panelZuvuzev, u"btnHoleZuvuzev", u"...", bkCustom, 604, 24, 40);
    checkLE_schnell = Neu<TCheckBox>(this, panelZuvuzev, u"checkLE_schnell");
    checkLE_schnell->SetBounds(138, 58, 500, 22);
    checkLE_schnell->SetCaption(Uebersetze(u"schnelleÜberprüfung bei  Eingabe QSO"));
    checkLE_voll = Neu<TCheckBox>(this, panelZuvuzev, u"checkLE_voll");
    checkLE_voll->SetBounds(138, 84, 330, 22);
    checkLE_voll->SetCaption(Uebersetze(u"ausführliche Überprüfung bei Eingabe QSO"));
    auto* hinweis = beschrift(panelZuvuzev, Uebersetze(u"(kann QSO-Eingabe verlangsamen)"), 472, 84, 260);
    hinweis->Font().SetColor(clGray);

    panelbuttonskv4 = Neu<TqkPaintPanel>(this, this, u"panelbuttonskv4");
    panelbuttonskv4->SetAlign(alBottom);
    panelbuttonskv4->SetHeight(50);
    panelbuttonskv4->SetCaption(String());
    // The note and text buttons stand in a row of their own above the dialog's buttons.
    panelAktionen = Neu<TqkPaintPanel>(this, this, u"panelAktionen");
    panelAktionen->SetAlign(alBottom);
    panelAktionen->SetHeight(44);
    panelAktionen->SetCaption(String());
    // Four buttons of width 180 at steps of 186 end at 746, inside the client width of 760. A
    // fifth would not fit in this row.
    btnAuswertungNotiz = knopf(panelAktionen, u"btnAuswertungNotiz", Uebersetze(u"Notiz zur Auswertung"), bkCustom, 8, 8, 180);
    btnFilterNotiz = knopf(panelAktionen, u"btnFilterNotiz", Uebersetze(u"Notiz zum Filter"), bkCustom, 194, 8, 180);
    btnAusschreibung = knopf(panelAktionen, u"btnAusschreibung", Uebersetze(u"Ausschreibungstext"), bkCustom, 380, 8, 180);
    btnDiplomNotiz = knopf(panelAktionen, u"btnDiplomNotiz", Uebersetze(u"Notiz zum Diplom"), bkCustom, 566, 8, 180);
    btnhilfekv4 = knopf(panelbuttonskv4, u"btnhilfekv4", String(), bkHelp, 8, 10, 120);
    btnEndeKv4 = knopf(panelbuttonskv4, u"btnEndeKv4", Uebersetze(u"&OK"), bkOK, 500, 10, 120);
    btnabbruchkv4 = knopf(panelbuttonskv4, u"btnabbruchkv4", Uebersetze(u"&Abbrechen"), bkCancel, 626, 10, 120);
    btnhilfekv4->SetAlign(alLeft);
    btnabbruchkv4->SetAlign(alRight);
    btnEndeKv4->SetAlign(alRight);
    btnabbruchkv4->SetModalResult(mrCancel);
    // Only the OK handler ends the dialog with OK.
    btnEndeKv4->SetModalResult(mrNone);
    btnhilfekv4->OnClick = [](TObject*) { Application->HelpContext(kHilfeAuswertung); };
    // The two choices use AktionRec because they change the displayed record. The note and text
    // buttons use Aktion, since nothing they do appears in the form's fields.
    btnHoleFilter->OnClick = [this](TObject*) { AktionRec(&TDiplomAuswertungEingCtrl::HoleFilter); };
    btnHoleZuvuzev->OnClick = [this](TObject*) { AktionRec(&TDiplomAuswertungEingCtrl::HoleZuvuzev); };
    btnAuswertungNotiz->OnClick = [this](TObject*) { Aktion(&TDiplomAuswertungEingCtrl::ZeigeAuswertungNotiz); };
    btnFilterNotiz->OnClick = [this](TObject*) { Aktion(&TDiplomAuswertungEingCtrl::ZeigeFilterNotiz); };
    btnAusschreibung->OnClick = [this](TObject*) { Aktion(&TDiplomAuswertungEingCtrl::ZeigeDiplomausschreibung); };
    btnDiplomNotiz->OnClick = [this](TObject*) { Aktion(&TDiplomAuswertungEingCtrl::ZeigeDiplomNotiz); };
    // The name is tested before the logbook, so a missing name is reported first when both are
    // missing. Blanks alone do not count as a name. The focus moves only to the name, as the
    // logbook field is read-only and is filled through its button.
    btnEndeKv4->OnClick = [this](TObject*) {
        const bool name = !Trim(eName->Text()).empty();
        if (name && !Trim(eLBName->Text()).empty()) {
            SetModalResult(mrOk);
            return;
        }
        LayoutObjekt().AusForm(panelbuttonskv4, nullptr);
        Messages().qkAchtung(Messages().caEingabe, Uebersetze(name ? u"kein Zuvuzev angegeben" : u"kein Name angegeben"));
        LayoutObjekt().InForm(panelbuttonskv4, nullptr);
        if (!name && eName->CanFocus()) eName->SetFocus();
    };

    // Key preview lets the form see Escape before the control with the focus. Setting key to 0
    // keeps that control from handling it as well.
    SetKeyPreview(true);
    OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key != VK_ESCAPE) return;
        key = 0;
        SetModalResult(mrCancel);
    };

    // These calls stay at the end so that all controls created above exist when the form is
    // initialised, scaled and laid out.
    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, true, true);
}

void TDiplomAuswertungEingForm::Aktion(void (TDiplomAuswertungEingCtrl::*tun)()) {
    LayoutObjekt().AusForm(panelAktionen, nullptr);
    try {
        if (Ctrl) (Ctrl->*tun)();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDiplomAuswertungEingForm.Aktion");
    }
    LayoutObjekt().InForm(panelAktionen, nullptr);
}

void TDiplomAuswertungEingForm::AktionRec(void (TDiplomAuswertungEingCtrl::*tun)(TDiplomAuswertungEingRec&)) {
    LayoutObjekt().AusForm(panelbuttonskv4, nullptr);
    try {
        // The controls are read first, otherwise DatenInForm would overwrite texts typed since the
        // last fill with the old record. If the action throws an Exception, the write-back is
        // skipped and the controls keep what they show.
        DatenAusForm(Rec);
        if (Ctrl) (Ctrl->*tun)(Rec);
        DatenInForm(Rec);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDiplomAuswertungEingForm.AktionRec");
    }
    LayoutObjekt().InForm(panelbuttonskv4, nullptr);
}

void TDiplomAuswertungEingForm::DatenInForm(const TDiplomAuswertungEingRec& R) {
    lCaption2->SetCaption(R.lcaption2_caption);
    eName->SetText(R.eName_text);
    eBemerkung->SetText(R.eBemerkung_text);
    eFName->SetText(R.eFName_text);
    eKlasse->SetText(R.eKlasse_text);
    memoBemerkung->SetText(R.memoBemerkung_text);
    eDName->SetText(R.eDName_text);
    eDAusgeber->SetText(R.eDAusgeber_text);
    eDPrefix->SetText(R.eDPrefix_text);
    eLBName->SetText(R.eLBName_text);
    memoKurztext->SetText(R.memoKurztext_text);
    checkLE_schnell->SetChecked(R.CheckLEschnell_checked);
    checkLE_voll->SetChecked(R.CheckLEvoll_checked);
    // The empty short text stands for a missing award and the empty filter name for a missing
    // filter, so the matching note buttons are greyed.
    btnDiplomNotiz->SetEnabled(!R.memoKurztext_text.empty());
    btnFilterNotiz->SetEnabled(!R.eFName_text.empty());
    // Stays enabled for an existing evaluation too, so that HoleZuvuzev can explain why the
    // logbook cannot be changed; the name field is greyed instead.
    btnHoleZuvuzev->SetEnabled(true);
    eLBName->SetEnabled(R.NeuAendern);
}

void TDiplomAuswertungEingForm::DatenAusForm(TDiplomAuswertungEingRec& R) {
    // The caption and NeuAendern are not read back from the controls. They survive because the
    // form passes its lasting member Rec and not a fresh record.
    R.eName_text = eName->Text();
    R.eBemerkung_text = eBemerkung->Text();
    R.eFName_text = eFName->Text();
    R.eKlasse_text = eKlasse->Text();
    R.memoBemerkung_text = memoBemerkung->Text();
    R.eDName_text = eDName->Text();
    R.eDAusgeber_text = eDAusgeber->Text();
    R.eDPrefix_text = eDPrefix->Text();
    R.eLBName_text = eLBName->Text();
    R.memoKurztext_text = memoKurztext->Text();
    R.CheckLEschnell_checked = checkLE_schnell->Checked();
    R.CheckLEvoll_checked = checkLE_voll->Checked();
}

// ---------------------------------------------------------------- TDipAuswertungFkt

bool TDipAuswertungFkt::Aendern(Integer aref, TComponent* aowner) {
    NurUIThread("TDipAuswertungFkt.Aendern");
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    // An evaluation that can no longer be loaded ends the call before a dialog appears. The local
    // TdbProject lives until the modal Execute has returned, as the controller needs.
    if (!a.reloadRef(aref)) return false;
    TDiplomAuswertungEingCtrl c;
    c.Init(aowner, &a, false, 0);
    return c.Execute();
}

bool TDipAuswertungFkt::NeuPrim(Integer& aref, TComponent* aowner, Integer filter) {
    NurUIThread("TDipAuswertungFkt.NeuPrim");
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    TDiplomAuswertungEingCtrl c;
    c.Init(aowner, &a, true, filter);
    // aref is set only after a successful save; on cancel or failure the caller's value stays
    // untouched.
    if (!c.Execute()) return false;
    aref = a.getWorkRefNr();
    return true;
}

bool TDipAuswertungFkt::Neu(TComponent* aowner, IDatenBrowCtrl* BrowCtrl, Integer filter) {
    // VorNeu may refuse the whole action. Once it has agreed, NachNeu is called after the dialog
    // whether it succeeded or not, with reference 0 if nothing was stored.
    if (BrowCtrl && !BrowCtrl->VorNeu()) return false;
    Integer ref = 0;
    const bool ok = NeuPrim(ref, aowner, filter);
    if (BrowCtrl) BrowCtrl->NachNeu(ok, ref);
    return ok;
}

bool TDipAuswertungFkt::Loeschen(const TStrings& aTS) {
    NurUIThread("TDipAuswertungFkt.Loeschen");
    if (aTS.Count() == 0) return false;
    const String titel = Uebersetze(u"Löschen"), kopf = Uebersetze(u"Sicherheitsabfrage");
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    if (aTS.Count() > 1) {
        if (!Messages().qkJaNeinFrage(titel, kopf, Uebersetze(u"alle selektierten Einträge löschen?"), true)) return false;
    } else {
        // The list holds references as text; text that is not a number becomes 0. If the single
        // evaluation cannot be loaded, the question appears with an empty name in the brackets.
        const String name = a.reloadRef(StrToIntDef(aTS[0], 0)) ? a.Name() : String();
        if (!Messages().qkJaNeinFrage(titel, kopf, Uebersetze(u"Auswertung löschen?") + u" (" + name + u")", true)) return false;
    }
    static constexpr enumLbWas listen[] = {eLbFiVorauswahl, eLbFiAuswahl, eLbFiEingereicht, eLbFiBestaetigt, eLbFiGesperrt};
    for (Integer i = 0; i < aTS.Count(); ++i) {
        // Both lookups must succeed before anything is emptied. An entry that is already gone is
        // skipped and the loop goes on with the rest.
        if (!a.reloadRef(StrToIntDef(aTS[i], 0))) continue;
        if (!a.FindeNr(a.autore())) continue;
        // The evaluation's own lists go; the whole log is the evaluated logbook's table and stays.
        for (enumLbWas l : listen) {
            // Each list is opened through the evaluation's own QSOSicht, so the lists are emptied
            // while the evaluation's row still exists and the row is deleted last.
            TdbQSO q(&a.QSOSicht(), l, eDBFlushNein, eTreiberSQLite);
            q.LeereTabelle(false);
        }
        a.Loesche();
    }
    return true;
}

// ---------------------------------------------------------------- TZDVonBisDiplom

TZDVonBisDiplom::TZDVonBisDiplom(TqkBrow* b, TdbProject* p, TdbBase* o, const String& caption)
    : TZDVonBisAlle(b, p, o, caption) {
    Initialisiert = true;
    DatName = u"AuswertungListe";
    SaveKeyNr = 1;
    VonSprung = true;
    BisAbbruch = true;
    keinExport = false;
    // The range covers names of up to 30 characters and is offered on key 1 only. Without a list
    // or on another key, Initialisiert is taken back to false.
    if (b && b->GetCurrentKeyNr() == 1) {
        Laenge = 30;
        FrageName = Uebersetze(u"Name");
        VBTyp = eVonBisString;
    } else Initialisiert = false;
}

String TZDVonBisDiplom::GetS(Integer) {
    // The key is tested again because the list may have changed it since construction. The
    // argument is ignored: the name comes from the record the table object stands on, and an
    // object that is not an award gives an empty string.
    if (!Liste || Liste->GetCurrentKeyNr() != 1) return {};
    if (auto* d = dynamic_cast<TdbDipDiplom*>(dbObject)) return d->Name();
    return {};
}

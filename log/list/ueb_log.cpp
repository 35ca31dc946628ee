/*
 * Shows the QSOs of a logbook that share the country field, and depending on the mode also band
 * and mode class, with a given QSO, and lets the user pick one. The constructor builds only the
 * controls; InitDaten must follow to derive the key, create dbQSO and QSOBrowCtrl and open the
 * list on that key. It may be called again for the next choice. Uebernehmen then leaves the picked
 * record in dbQSO and reports success in Gewaehlt, while Aendern edits the current row and keeps
 * the list open.
 */
#include "log/list/ueb_log.h"

#include "core/settings/general_switches.h"
#include "entry/window/modul_le.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/winskal.h"

namespace {

// Brings a text to exactly n characters: trimmed, cut if longer, filled with blanks if shorter. "
// DL " with n = 6 becomes "DL" and four blanks, an empty text six blanks.
String Fest(const String& s, size_t n) {
    String r = Trim(s).substr(0, n);
    r.resize(n, u' ');
    return r;
}

}  // namespace

// The heading's word for a mode class; a class outside the three named ones counts as MIXED.
String TUebZuvuzev::KlassenWort(Byte klasse) {
    switch (klasse) {
    case eDXAWModeCW: return u"CW";
    case eDXAWModePhone: return u"PHONE";
    case eDXawModeDigital: return u"DIGITAL";
    default: return u"MIXED";
    }
}

TUebZuvuzev::TUebZuvuzev(TComponent* owner) : TqkForm(owner, false) {
    SetName(u"ueblog");
    SetCaption(Uebersetze(u"Übernahme LogEintrag"));
    SetClientSize(900, 520);
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);
    Panel2 = new TqkPaintPanel(this);
    Panel2->SetName(u"Panel2");
    Panel2->SetParent(this);
    Panel2->SetAlign(alTop);
    Panel2->SetHeight(60);
    Panel2->SetCaption(String());
    Label1 = new TLabel(this);
    Label1->SetName(u"Label1");
    Label1->SetParent(Panel2);
    Label1->SetBounds(12, 6, 860, 18);
    Label1->Font().SetStyle(fsBold);
    Label1->Font().SetName(u"Courier New");
    Label2 = new TLabel(this);
    Label2->SetName(u"Label2");
    Label2->SetParent(Panel2);
    Label2->SetBounds(12, 28, 860, 30);
    Label2->SetWordWrap(true);
    Label2->SetCaption(Uebersetze(u"Den blauen Balken auf den Zuvuzeveintrag bewegen, der ausgewählt werden soll und und "
                                  u"dann die Auswahl mit dem <Übernehmen>-Schalter bestätigen."));
    panelButtonsKv4 = new TqkPaintPanel(this);
    panelButtonsKv4->SetName(u"panelButtonsKv4");
    panelButtonsKv4->SetParent(this);
    panelButtonsKv4->SetAlign(alBottom);
    panelButtonsKv4->SetHeight(50);
    panelButtonsKv4->SetCaption(String());
    // Makes one button of the lower panel. The caption is set after the kind and only if given, so
    // an empty one leaves what the kind supplies.
    auto knopf = [this](const char16_t* name, const String& caption, TqkBitBtnKind k, TAlign a, Integer w) {
        auto* b = new TqkBitBtn(this);
        b->TComponent::SetName(name);
        b->SetParent(panelButtonsKv4);
        b->SetqkKind(k);
        if (!caption.empty()) b->SetCaption(caption);
        b->SetAlign(a);
        b->SetWidth(w);
        return b;
    };
    // Left aligned: the last made stands leftmost.
    btnaendernkv4 = knopf(u"btnaendernkv4", Uebersetze(u"QSO &ändern"), bkGAendern, alLeft, 120);
    // mrNone keeps the form open, so the user can still choose after editing.
    btnaendernkv4->SetModalResult(mrNone);
    btnaendernkv4->OnClick = [this](TObject*) { Aendern(); };
    btnAbbruchallekv4 = knopf(u"btnAbbruchallekv4", Uebersetze(u"Funktion <Aktualisieren> abbrechen"), bkAbort, alLeft, 260);
    btnAbbruchallekv4->SetModalResult(mrAbort);
    btnEndekv4 = knopf(u"btnEndekv4", Uebersetze(u"Übernehmen"), bkKUebernahme, alRight, 130);
    // The form closes with mrOk even if no row was current. Whether a QSO was picked is told by
    // Gewaehlt.
    btnEndekv4->SetModalResult(mrOk);
    btnEndekv4->OnClick = [this](TObject*) { Uebernehmen(); };
    btnabbruchkv4 = knopf(u"btnabbruchkv4", Uebersetze(u"&Keine Auswahl"), bkCancel, alRight, 130);
    btnabbruchkv4->SetModalResult(mrCancel);
    BrowLog = new TqkBrow(this);
    BrowLog->SetName(u"BrowLog");
    BrowLog->SetParent(this);
    BrowLog->SetAlign(alClient);
    // Key preview lets the form see Enter before the focused control. Setting key to 0 uses it up,
    // so it is not handled a second time.
    OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key == VK_RETURN) {
            key = 0;
            btnEndekv4->Click();
        }
    };
    // Clearing aktiv here keeps PreFormDestroy from writing the columns once more.
    OnCloseQuery = [this](TObject*, bool& darf) {
        aktiv = false;
        if (QSOBrowCtrl) QSOBrowCtrl->SchreibeSpalten();
        darf = true;
    };
    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormKv4(this, true, true, nullptr);
    if (KV7Fkt(eKV7FktAllg)) LayoutObjekt().LeseFensterPosition(this, u"ueblog");
}

TUebZuvuzev::~TUebZuvuzev() { PreFormDestroy(); }

// The columns are written while the controller still exists. The controller goes before dbQSO
// because it was given a plain pointer to it. A second call, as from the destructor, finds nothing
// left to do.
void TUebZuvuzev::PreFormDestroy() {
    if (aktiv && QSOBrowCtrl) QSOBrowCtrl->SchreibeSpalten();
    aktiv = false;
    QSOBrowCtrl.reset();
    dbQSO.reset();
}

// Prepares the list for one choice. Without a logbook the form stays without dbQSO and controller,
// and Uebernehmen then picks nothing.
void TUebZuvuzev::InitDaten(Byte modus, enumLbWas was, TdbProject* logbuch, TdbQSO& orig) {
    Modus = modus;
    eLbWas = was;
    dbProject = logbuch;
    Gewaehlt = false;
    // The list's events of the previous choice point at its controller: unhooked before it goes.
    BrowLog->OnBuildRow = nullptr;
    BrowLog->OnSetHeaderFooter = nullptr;
    BrowLog->OnCalcFields = nullptr;
    BrowLog->OnBrowColWidths = nullptr;
    BrowLog->OnSortList2Key = nullptr;
    QSOBrowCtrl.reset();
    dbQSO.reset();
    if (!logbuch) return;
    // Holds back data access while the list is being set up; it is released just before the first
    // row is fetched.
    if (KV7Fkt(eKV7FktSpeed)) BrowLog->Datenzugriff_gesperrt = true;
    dbQSO = std::make_unique<TdbQSO>(&logbuch->QSOSicht(), was, eDBFlushNein, eTreiberSQLite);
    dbQSO->Clear();
    dbQSO->Erste(eKAll, eDBLimit1, String());
    const String erster = dbQSO->LbGet(3);
    origmode = orig.LbGet(16);
    origfreq = orig.LbGet(18);
    const String T = dbQSO->sqlTrenner();
    const String dxcc = Fest(orig.LbGet(3), 6);
    const Char band = Baender().FreqS2Code(origfreq);
    const enumDXAwMode klasse = Modi().GetModeCodeAward(origmode, true);
    const Char kc = ToModi::DXAwMode2Char(klasse);
    // The key starts with the six-character country field and "J", then narrows by mode: 0 adds
    // nothing, 1 the band, 2 the mode class, 3 band and class. Mode 2 needs the other index, where
    // the class follows "J" directly; in the first index the band stands between them.
    switch (modus) {
    case 0: eSchluessel = eKDxccQSLrBCMCDatum; AKey = dxcc + T + u"J"; break;
    case 1: eSchluessel = eKDxccQSLrBCMCDatum; AKey = dxcc + T + u"J" + T + String(1, band); break;
    case 2: eSchluessel = eKDxccQSLrMCBCDatum; AKey = dxcc + T + u"J" + T + String(1, kc); break;
    case 3: eSchluessel = eKDxccQSLrBCMCDatum; AKey = dxcc + T + u"J" + T + String(1, band) + T + String(1, kc); break;
    default: AKey.clear(); break;
    }
    // The heading names only what the key restricts. For a CW QSO, mode 0 gives "MIXED" and "all
    // bands", mode 2 "CW" and "all bands", mode 3 "CW" and the band's name.
    const String wort = modus <= 1 ? String(u"MIXED") : KlassenWort(klasse);
    const String baender =
        modus == 0 || modus == 2 ? String(u"all bands")
                                 : Baender().Freq2BandName(origfreq, eBandnameNormal);
    Label1->SetCaption(Fest(erster, 6) + u" " + wort + u"  " + baender);
    QSOBrowCtrl = std::make_unique<TDatenQSOBrowCtrl>(20, BrowLog, true, logbuch, dbQSO.get(), this, was);
    TDatenQSOBrowCtrl* c = QSOBrowCtrl.get();
    BrowLog->OnBuildRow = [c](RowRec& rr) { c->DoBrowBuildRowUeblog(rr); };
    BrowLog->OnSetHeaderFooter = [c] { c->DoBrowSetHeaderFooterUeblog(); };
    BrowLog->OnCalcFields = [c](TDataSet* ds) { c->DoBrowCalcFieldsUebLog(ds); };
    BrowLog->OnBrowColWidths = [c](Integer i) { return c->DoBrowColWidths(i, true); };
    BrowLog->OnSortList2Key = [c](Integer i, TKeyStr& l, TKeyStr& h) { return c->DoBrowSortList2Key(i, l, h); };
    // Captures the form and not the controller, so it stays valid when the controller is replaced
    // and needs no unhooking above.
    BrowLog->OnBrowDoppelKlick = [this] { btnEndekv4->Click(); };
    const Integer key = dbQSO->Schluessel2key(eSchluessel);
    BrowLog->freeohnespalten = true;
    String caption, anzahl;
    c->reinit(20, caption, anzahl, was, eShowZuvuzev, false, false, logbuch, dbQSO.get(), true, key, AKey, AKey);
    LayoutObjekt().BrowserKv4(BrowLog);
    if (BrowLog->HeadPanel) BrowLog->HeadPanel->SetVisible(false);
    BrowLog->Datenzugriff_gesperrt = false;
    // Puts the bar on the first row, so that Enter can take over a QSO without moving the bar
    // first.
    if (BrowLog->PBrowser) BrowLog->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
}

void TUebZuvuzev::Uebernehmen() {
    // A take-over without a current row is no pick, whatever dbQSO held before.
    Gewaehlt = false;
    const Integer ref = BrowLog->PBrowser ? BrowLog->GetCurrentDatRef() : 0;
    if (ref <= 0 || !dbQSO) return;
    // Empties the record first, so that fields of an earlier row do not remain if the search
    // fails.
    dbQSO->Clear();
    Gewaehlt = dbQSO->FindByRef(ref);
}

// Edits the current row's QSO and brings the change back into the list's record. Without a row, or
// when the editor reports no change, nothing is touched.
void TUebZuvuzev::Aendern() {
    const Integer ref = BrowLog->PBrowser ? BrowLog->GetCurrentDatRef() : 0;
    if (ref <= 0 || !dbQSO || !dbProject || !dbQSO->FindByRef(ref)) return;
    const String key = dbQSO->getHauptKeyStr();
    if (!KVModulLEFkt().ZeigeKlein(this, -1, key, eShowZuvuzev, dbProject, false)) return;
    // The edited QSO is read from eLbLog, while dbQSO may have been opened for another eLbWas. The
    // two are matched by main key, as ref belongs to dbQSO.
    TdbQSO log(&dbProject->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    if (log.FindWithHauptKeyStr(key)) dbQSO->CopyFrom(&log, eDBcopyChange, false, String(), false);
    // Reads the row again after the copy, then the list is refreshed with the bar on the same QSO.
    dbQSO->FindByRef(ref);
    BrowLog->SetAndUpdateBrowser(ref, eBrowRefExakt, true, u"");
}

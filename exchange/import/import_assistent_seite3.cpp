// Page 3 of the import assistant: the column names, the date and time notations, the column of
// each main QSO field, the names taken from the file's first line, and the finish.
#include "exchange/import/import_assistent.h"

#include "exchange/import/text_viewer.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_edit.h"

#include <algorithm>
#include <set>
#include <vector>

// Lets the user name the columns, choose their notations and assign them to the main QSO fields,
// then ends the assistant. DatenInForm3 works out the number of columns and fills the number list
// and the 24 assignment lists. Names typed, picked or read from the first line all pass through
// Umbenennen, which updates iDBBlock and the texts of those lists together. This table drives the
// page: its row index is also the index in zuord, and its feld is the index in R.nr.
// btnBeendenClick checks the date column before the controller saves.
const TAssiZuordnung kAssiZuordnung[24] = {
    {u"eRufzeichen", u"Call", fnRufZ, {u"CALL", nullptr}, {u"CALL", u"STATION_CALLSIGN", u"OPERATOR"}},
    {u"eMode", u"Mode", fnMode, {u"MODE", nullptr}, {u"SUBMODE", u"MODE", nullptr}},
    {u"eFrequenz", u"Freq.", fnFreq, {u"FREQ", nullptr}, {u"FREQ", nullptr, nullptr}},
    {u"eBand", u"Band", fnBand, {nullptr, nullptr}, {u"BAND", nullptr, nullptr}},
    {u"eQSLr", u"QSL rcvd", fnQSLr, {u"QSL_RCVD", nullptr}, {u"QSL_RCVD", nullptr, nullptr}},
    {u"eDXCC", u"DXCC", fnDXCC, {nullptr, nullptr}, {u"DXCC", nullptr, nullptr}},
    {u"eDOK", u"DOK", fnDOK, {u"DOK", u"DARC_DOK"}, {u"DARC_DOK", nullptr, nullptr}},
    {u"eIOTA", u"IOTA", fnIOTA, {u"IOTA", nullptr}, {u"IOTA", nullptr, nullptr}},
    {u"eLocator", u"Locator", fnLocator, {u"GRIDSQUARE", nullptr}, {u"GRIDSQUARE", nullptr, nullptr}},
    {u"eDatum", u"Datum", fnDatum, {u"QSO_DATE", nullptr}, {u"QSO_DATE", nullptr, nullptr}},
    {u"eUTC", u"UTC", fnUTC, {u"TIME_ON", nullptr}, {u"TIME_ON", nullptr, nullptr}},
    {u"eITU", u"ITU", fnITU, {u"ITUZ", nullptr}, {u"ITUZ", nullptr, nullptr}},
    {u"eQName", u"Name", fnName, {u"NAME", nullptr}, {u"NAME", nullptr, nullptr}},
    {u"eQTH", u"QTH", fnQTH, {u"QTH", nullptr}, {u"QTH", nullptr, nullptr}},
    {u"eRSTs", u"RST sent", fnRSTs, {u"RST_SENT", nullptr}, {u"RST_SENT", nullptr, nullptr}},
    {u"eRSTr", u"RST rcvd", fnRSTr, {u"RST_RCVD", nullptr}, {u"RST_RCVD", nullptr, nullptr}},
    {u"esat", u"SAT", fnSAT, {u"SAT_NAME", nullptr}, {u"SAT_NAME", nullptr, nullptr}},
    {u"eCQ", u"CQ", fnCQ, {u"CQZ", nullptr}, {u"CQZ", nullptr, nullptr}},
    {u"eKontinent", u"Kontinent", fnKontinent, {u"CONT", nullptr}, {u"CONT", nullptr, nullptr}},
    {u"eState", u"State", fnState, {u"STATE", nullptr}, {u"STATE", nullptr, nullptr}},
    {u"eCounty", u"County", fnCounty, {u"CNTY", nullptr}, {u"CNTY", nullptr, nullptr}},
    {u"eWAE", u"WAE", fnWAE, {u"WAE", nullptr}, {u"WAE", nullptr, nullptr}},
    {u"eQSLs", u"QSL sent", fnQSLs, {u"QSL_SENT", nullptr}, {u"QSL_SENT", nullptr, nullptr}},
    {u"eqslvia", u"QSL via", fnQSLvia, {u"QSL_VIA", nullptr}, {u"QSL_VIA", nullptr, nullptr}},
};

namespace {

constexpr Integer kBreite = 800;

// The positions carry meaning: 0 stands for an empty Format, 1 to 20 are dates and 21 to 23 are
// times, and eFormatChange tests for 20. Only the first 8 characters are stored, so each entry
// must differ from the others within them: "01.02.2021" becomes "01.02.20" and stays distinct from
// "01.02.21".
const char16_t* const kFormate[24] = {
    u"Standard", u"1.2.21",   u"1.2.2021", u"01.02.21", u"01.02.2021", u"1/2/21",     u"1/2/2021", u"01/02/99",
    u"01/02/2021", u"99/2/1", u"2021/2/1", u"99/02/01", u"2021/02/01", u"99-02-01",   u"2021-02-01", u"010299",
    u"310199",   u"01022021", u"31012021", u"990201",   u"20210201",   u"1:23",       u"01:23",    u"0123",
};

// None of these names is longer than 11 characters, the length at which Umbenennen cuts. A stored
// name can therefore be found again in the list by eNummerClick; a longer entry would no longer
// match.
const char16_t* const kNamenListe[] = {
    u"AGCW",     u"BAND_RX",  u"CALL",     u"CALLCOMMENT", u"CALLCOMMENT", u"CNTY",        u"COMMENT",
    u"CQZ",      u"DIG",      u"DOK",      u"EXCALL",      u"FREQ",        u"FREQ_RX",     u"GRIDSQUARE",
    u"IOTA",     u"MF",       u"MODE",     u"NAME",        u"OGRIDSQUARE", u"OWN_ANT",     u"OWN_TRX",
    u"QSL_RCVD", u"QSL_SENT", u"QSL_VIA",  u"QSO_DATE",    u"QTH",         u"RST_RCVD",    u"RST_SENT",
    u"SAT_NAME", u"SPECIAL",  u"STATE",    u"TIME_OFF",    u"TIME_ON",     u"TX_PWR",
};

// The bound has to equal the number of entries. A shorter list would leave null pointers at the
// end, and Bekannt compares with each element.
const char16_t* const kBekannt[48] = {
    u"CALL",     u"STATION_CALLSIGN", u"OPERATOR", u"QSO_DATE", u"TIME_ON",     u"BAND",     u"FREQ",
    u"MODE",     u"SUBMODE",          u"RST_SENT", u"RST_RCVD", u"NAME",        u"QSL_VIA",  u"COMMENT",
    u"TIME_OFF", u"QSO_DATE_OFF",     u"FREQ_RX",  u"BAND_RX",  u"SAT_NAME",    u"PROP_MODE", u"SAT_MODE",
    u"TX_PWR",   u"GRIDSQUARE",       u"MY_ANT",   u"MY_TRX",   u"MY_GRIDSQUARE", u"QTH",    u"QSL_RCVD",
    u"QSL_SENT", u"DXCC",             u"CNTY",     u"STATE",    u"IOTA",        u"RSTWKD",   u"WKD",
    u"CQZ",      u"ITUZ",             u"CONT",     u"WAE",      u"AGCW",        u"DIG",      u"EXCALL",
    u"NOTES",    u"CALLCOMMENT",      u"QSLMSG",   u"DARC_DOK", u"LDK",         u"CALL_COMMENT",
};

String Kurz(const String& s, size_t n) { return s.size() > n ? s.substr(0, n) : s; }

// The name of a first-line field: known names in upper case, else the text itself.
bool Bekannt(const String& s, String& gross) {
    // gross is written even if the name turns out to be unknown, so callers must go by the result.
    // The comparison is for the whole text without trimming: "call" is known as CALL, " call" is
    // not.
    gross = Strings().AnsiUpperCase(s);
    return std::any_of(std::begin(kBekannt), std::end(kBekannt), [&](const char16_t* b) { return gross == b; });
}

// The fields of a separated line as the text reader cuts it: runs of separators as one when asked,
// a separator between text delimiters part of its value, a doubled delimiter there one delimiter.
std::vector<String> Felder(const String& s, Char trennz, Char textz, bool zusammen) {
    // Starts with one field, so an empty line gives one empty field and the result is never empty.
    // With ; as separator and 34 as delimiter, a;"b;c";d gives a, b;c and d. The delimiters
    // themselves are dropped.
    std::vector<String> r(1);
    bool drin = false, nachTrenner = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const Char c = s[i];
        if (textz != 0 && c == textz) {
            // Inside delimited text two delimiters in a row are a literal one, and the second is
            // skipped: "x""y" gives x"y. Without this test the first would end the text.
            if (drin && i + 1 < s.size() && s[i + 1] == textz) {
                r.back().push_back(c);
                ++i;
            } else {
                drin = !drin;
            }
            // A delimiter ends a run of separators. Even with runs joined, a;"";b therefore keeps
            // its empty middle field, while a;;b shrinks to a and b.
            nachTrenner = false;
            continue;
        }
        if (c == trennz && !drin) {
            // At the start of the line nachTrenner is still false, so a leading separator opens a
            // second field even when runs are joined: ;a gives an empty field and a.
            if (!(zusammen && nachTrenner)) r.emplace_back();
            nachTrenner = true;
            continue;
        }
        r.back().push_back(c);
        nachTrenner = false;
    }
    return r;
}

}  // namespace

// Finds an assignment list by its control name through the shared row index. An unknown name gives
// nullptr.
TComboBox* TLogEinlesenAssiForm::Zuordnung(const String& name) const {
    for (size_t i = 0; i < 24; ++i)
        if (name == kAssiZuordnung[i].name) return zuord[i];
    return nullptr;
}

void TLogEinlesenAssiForm::Baue3() {
    Kopf(tab3, u"Feldzuordnung");
    auto text = [&](TWinControl* p, Integer x, Integer y, Integer b, Integer h, const String& s) {
        auto* l = Neu<TLabel>(this, p);
        l->SetAutoSize(false);
        l->SetWordWrap(h > 20);
        l->SetShowAccelChar(false);
        l->SetTransparent(true);
        l->SetBounds(x, y, b, h);
        l->SetCaption(s);
        return l;
    };
    text(tab3, 12, 40, kBreite - 32, 48,
         u"Bestimmen Sie auf dieser Seite den Namen und das Format der einzelnen Spalten. Das Format 'Standard' ist "
         u"ausreichend für alle Textfelder. Sind die Zahlen des Datumsfeldes zusammenhängend (z.B.20230101), darf "
         u"als Format auch nur 'Standard' vergeben werden.");
    text(tab3, 12, 88, kBreite - 32, 32,
         u"Ist das Datum in der unteren Tabelle jedoch als Datum erkennbar (z.B. 01.01.23), muß das Format näher  "
         u"festgelegt werden. Das gleiche gilt auch für Zeitangaben.");
    text(tab3, 12, 122, 110, 18, u"Dateivorschau:");
    eDateiName3 = text(tab3, 126, 122, kBreite - 150, 18, String());
    eDateiName3->TComponent::SetName(u"eDateiName3");
    eDatei3 = Vorschau(tab3, u"eDatei3", 142, 118);
    eDatei3->SetHelpContext(100120007);

    const Integer y = 268;
    text(tab3, 12, y, 60, 32, u"Feld- nummer");
    eNummer = Neu<TListBox>(this, tab3, u"eNummer");
    eNummer->SetBounds(12, y + 34, 60, 200);
    eNummer->SetHelpContext(100120001);
    // nummerStill_ lets btnBeendenClick select a column without reloading the name and format
    // controls.
    eNummer->OnClick = [this](TObject*) {
        if (!nummerStill_) eNummerClick();
    };
    text(tab3, 84, y, 80, 18, u"Format:");
    eFormat = Neu<TComboBox>(this, tab3, u"eFormat");
    eFormat->SetStyle(csDropDownList);
    eFormat->SetBounds(84, y + 20, 140, 24);
    eFormat->SetDropDownCount(24);
    for (const char16_t* f : kFormate) eFormat->Items().Add(f);
    eFormat->SetHelpContext(100120002);
    eFormat->OnChange = [this](TObject*) { eFormatChange(); };
    text(tab3, 84, y + 52, 80, 18, u"Feldname:");
    eName = Neu<TqkEdit>(this, tab3, u"eName");
    // Up to 15 characters can be typed, but eNameChange passes on the first 11.
    eName->SetMaxLength(15);
    eName->SetBounds(84, y + 72, 140, 24);
    eName->SetHelpContext(100120003);
    eName->OnChange = [this](TObject*) { eNameChange(); };
    eNameList = Neu<TComboBox>(this, tab3, u"eNameList");
    eNameList->SetStyle(csDropDownList);
    // In sorted order as they stand; the list is not kept sorted, so that its texts can be translated.
    eNameList->SetBounds(84, y + 100, 140, 24);
    eNameList->SetDropDownCount(20);
    eNameList->Items().Add(u"<anderer Name>");
    // These follow "<anderer Name>" at index 0. That entry may appear translated, so the handlers
    // compare with Uebersetze of it and not with the bare text.
    for (const char16_t* n : kNamenListe) eNameList->Items().Add(n);
    eNameList->SetHelpContext(100120002);
    eNameList->OnChange = [this](TObject*) { eNameListChange(); };
    eErste = Neu<TCheckBox>(this, tab3, u"eErste");
    eErste->SetCaption(u"Namen aus erster Zeile nehmen");
    eErste->SetBounds(84, y + 134, 146, 38);
    eErste->SetWordWrap(true);
    eErste->SetHelpContext(100120004);
    eErste->OnClick = [this](TObject*) { eErsteClick(); };
    LogCheck = Neu<TCheckBox>(this, tab3, u"LogCheck");
    LogCheck->SetCaption(u"keine Zuvuzev-Datei");
    LogCheck->SetBounds(84, y + 178, 146, 22);
    LogCheck->OnClick = [this](TObject*) { LogCheckClick(); };

    ZuordGroup = Neu<TGroupBox>(this, tab3, u"ZuordGroup");
    ZuordGroup->SetCaption(u"Welche Spalte enthält... ?");
    const Integer gx = 238, gb = kBreite - gx - 20, spalte = (gb - 20) / 3;
    ZuordGroup->SetBounds(gx, y - 4, gb, 272);
    for (size_t i = 0; i < 24; ++i) {
        const TAssiZuordnung& z = kAssiZuordnung[i];
        const Integer sx = 10 + static_cast<Integer>(i / 8) * spalte, sy = 22 + static_cast<Integer>(i % 8) * 30;
        text(ZuordGroup, sx, sy + 3, 58, 18, z.label);
        auto* c = Neu<TComboBox>(this, ZuordGroup, z.name);
        c->SetStyle(csDropDownList);
        c->SetBounds(sx + 60, sy, spalte - 64, 24);
        c->SetDropDownCount(16);
        const bool eng = z.feld == fnRufZ || z.feld == fnQSLr || z.feld == fnITU || z.feld == fnCQ;
        c->SetHelpContext(eng ? 100120005 : 100120006);
        zuord[i] = c;
    }
    Button1 = Neu<TButton>(this, tab3, u"Button1");
    Button1->SetCaption(u"mehr  >>");
    Button1->SetBounds(kBreite - 20 - 110, y + 274, 110, 26);
    Button1->OnClick = [this](TObject*) { Ctrl->FeldZuordnungKV(); };
}

// Returns the selected column counted from 1, or 0 if none is selected. The callers treat 0 as
// "nothing to do" and use c - 1 as the index into iDBBlock.
Integer TLogEinlesenAssiForm::GewaehlteSpalte() const {
    const Integer i = eNummer->ItemIndex();
    return i >= 0 && i < 52 && i < eNummer->Items().Count() ? i + 1 : 0;
}

// The column lists are rebuilt from the file and the record on each arrival, and the names start
// again as "Feld" plus number. The notations in iDBBlock come from the record and are kept.
void TLogEinlesenAssiForm::DatenInForm3(TLogEinlesenAssiCtrlRec& R) {
    std::copy(std::begin(R.DBBlock), std::end(R.DBBlock), std::begin(iDBBlock));
    const String datei = AnsiToString(R.Dateiname_s);
    eDatei3->Setfilename(datei);
    eDatei3->SetIsOpen(true);
    eDateiName3->SetCaption(datei);
    Integer n = 1;
    if (Ctrl->IstCSV()) {
        eDatei3->qkTrennz = R.Trennz_c_;
        eDatei3->qkTrennzZusammen = R.Zusammen_b;
        eDatei3->qkTextZeichen = R.TextZ_c_;
        eDatei3->qkTrennzMode = 1;
        const String erste = AnsiToString(StringToAnsi(eDatei3->Cells(0, 0)));
        // The first line is split with the same settings that the preview gets, so the number of
        // columns offered fits what the user sees.
        n = static_cast<Integer>(Felder(erste, R.Trennz_c_, R.TextZ_c_, R.Zusammen_b).size());
    } else {
        eDatei3->qkTrennzMode = 2;
        // n starts at 1 because the breaks separate one column more than there are breaks: anz
        // values of 7, 18, 23, 0 give four columns. With all 52 breaks set the sum would be 53,
        // hence the limit below.
        for (Integer i = 0; i < 52 && iDBBlock[i].anz != 0; ++i) ++n;
        eDatei3->qkTrenner = R.qktrenner;
        // The width measured for the page 2b preview is reused, so both previews use the same
        // value for placing characters.
        eDatei3->qkTextBreite = eDatei2b->qkTextBreite;
    }
    n = std::min<Integer>(n, 52);
    eNummer->Items().Clear();
    for (TComboBox* c : zuord) c->Items().Clear();
    for (Integer j = 1; j <= 52; ++j) {
        if (j <= n) {
            const String nr = Strings().Str(j, 2);
            eNummer->Items().Add(nr);
            for (TComboBox* c : zuord) c->Items().Add(nr);
            iDBBlock[j - 1].s.Assign(StringToAnsi(u"Feld" + Strings().NullStr(j, 2)));
        } else {
            iDBBlock[j - 1].s.Assign(std::string());  // no column of this file
        }
    }
    for (size_t i = 0; i < 24; ++i) {
        const Integer k = R.nr[kAssiZuordnung[i].feld];
        // R.nr counts columns from 1 and the list items from 0. A 0, or a column that this file
        // does not have, leaves the list without a selection.
        zuord[i]->SetItemIndex(k >= 1 && k <= zuord[i]->Items().Count() ? k - 1 : -1);
    }
    LogCheck->SetChecked(R.KeinZuvuzev_b);
    // Called directly, so the group's state is right even if setting the check box did not raise a
    // click.
    LogCheckClick();
    // Keeps the whole assignment array, including fields that have no list on this page;
    // DatenAusForm3 starts from it.
    iWeitere = R.nr;
    // The handler is taken off while the box is cleared. eErsteClick does its preselection for
    // either state of the box and must not run in the middle of loading.
    eErste->OnClick = nullptr;
    eErste->SetChecked(false);
    eErste->OnClick = [this](TObject*) { eErsteClick(); };
    eName->SetText(String());
    eDatei3->SetIsOpen(true);
    eDatei3->NeuAufbau();
    if (!Ctrl->IstCSV()) {
        eDatei3->SetColMode();
        eDatei3->SetLeftCol(1);
    }
}

void TLogEinlesenAssiForm::eNummerClick() {
    const Integer c = GewaehlteSpalte();
    if (c == 0) {
        eName->SetText(String());
        eFormat->SetItemIndex(0);
        return;
    }
    const String name = AnsiToString(iDBBlock[c - 1].s.view());
    eName->SetText(name);
    // "<anderer Name>" is selected first and stays if the name is not among the offered ones.
    eNameList->SetItemIndex(eNameList->Items().IndexOf(Uebersetze(u"<anderer Name>")));
    for (Integer i = 0; i < eNameList->Items().Count(); ++i)
        if (eNameList->Items()[i] == name) {
            eNameList->SetItemIndex(i);
            break;
        }
    eFormat->SetItemIndex(0);
    const String fmt = AnsiToString(iDBBlock[c - 1].Format.view());
    if (!fmt.empty())
        for (Integer i = 1; i < eFormat->Items().Count(); ++i)
            if (Kurz(eFormat->Items()[i], 8) == fmt) {
                eFormat->SetItemIndex(i);
                break;
            }
}

// Single place where a column gets its name. iDBBlock takes the first 11 characters, while the
// list entries take the name as passed in: STATION_CALLSIGN is stored as STATION_CAL but remains
// complete in the lists, where the preselection looks for it. Columns outside 1 to 52 are ignored.
void TLogEinlesenAssiForm::Umbenennen(Integer c, const String& name) {
    if (c < 1 || c > 52) return;
    iDBBlock[c - 1].s.Assign(StringToAnsi(Kurz(name, 11)));
    const String eintrag = Strings().Str(c, 2) + u"  " + name;
    for (TComboBox* z : zuord)
        if (z->Items().Count() >= c) {
            // Replacing an item's text can lose the selection, so it is noted before and set again
            // afterwards.
            const Integer sel = z->ItemIndex();
            z->Items().Put(c - 1, eintrag);
            z->SetItemIndex(sel);
        }
}

void TLogEinlesenAssiForm::eNameChange() {
    const Integer c = GewaehlteSpalte();
    if (c == 0) return;
    const String t = eName->Text();
    Umbenennen(c, Kurz(t, 11));
    // A name that matches one of the getippt entries exactly, upper case included, assigns the
    // column to that field at once and replaces an earlier choice. DOK and DARC_DOK both lead to
    // the eDOK list.
    for (size_t i = 0; i < 24; ++i)
        for (const char16_t* g : kAssiZuordnung[i].getippt)
            if (g && t == g && zuord[i]->Items().Count() >= c) zuord[i]->SetItemIndex(c - 1);
}

void TLogEinlesenAssiForm::eNameListChange() {
    const Integer i = eNameList->ItemIndex();
    if (i < 0) return;
    const String s = eNameList->Items()[i];
    if (s != Uebersetze(u"<anderer Name>")) {
        // The name gets into iDBBlock through eName's OnChange; nothing is stored here. The edit
        // field is then locked until "<anderer Name>" is chosen.
        eName->SetText(s);
        eName->SetEnabled(false);
    } else {
        eName->SetEnabled(true);
    }
}

void TLogEinlesenAssiForm::eFormatChange() {
    const Integer c = GewaehlteSpalte();
    if (c == 0) return;
    const Integer e = eFormat->ItemIndex();
    DBFeld& d = iDBBlock[c - 1];
    // "Standard", or no selection, is stored as an empty Format, which btnBeendenClick does not
    // accept for the date column.
    if (e <= 0) {
        d.Format.Assign(std::string());
        return;
    }
    d.Format.Assign(StringToAnsi(Kurz(eFormat->Items()[e], 8)));
    // Entries 1 to 20 of kFormate are dates. The times after them leave formattyp unchanged.
    if (e <= 20) d.formattyp = 'd';
}

void TLogEinlesenAssiForm::LogCheckClick() { ZuordGroup->SetEnabled(!LogCheck->Checked()); }

// Ticking the box takes the column names from the first line; clearing it leaves the names as they
// are. In both cases the assignment lists without a selection are then matched against the names.
void TLogEinlesenAssiForm::eErsteClick() {
    if (eErste->Checked()) {
        eDatei3->SetIsOpen(true);
        // Read after SetIsOpen and before NeuAufbau: the code below cuts the text itself and
        // relies on this cell holding the whole line.
        const String zeile = Kurz(eDatei3->Cells(0, 0), 255);
        eDatei3->NeuAufbau();
        auto name = [&](Integer c, const String& feld) {
            String g;
            Umbenennen(c, Bekannt(feld, g) ? g : Kurz(feld, 11));
        };
        if (Ctrl->IstCSV()) {
            const std::vector<String> felder =
                Felder(zeile, eDatei3->qkTrennz, eDatei3->qkTextZeichen, eDatei3->qkTrennzZusammen);
            if (felder.size() == 1) {
                name(1, felder[0]);
            } else {
                for (size_t i = 0; i < felder.size() && i < 52; ++i) {
                    const Integer c = static_cast<Integer>(i + 1);
                    const String& f = felder[i];
                    // An empty heading leaves the column with its present name, and the count goes
                    // on, so later names stay with their own columns.
                    if (f.empty()) continue;
                    String g;
                    if (Bekannt(f, g)) {
                        Umbenennen(c, g);
                    } else if (i + 1 == felder.size()) {
                        Umbenennen(c, Kurz(f, 11));  // the last field keeps its text
                    } else {
                        // Unknown headings get their column number in front, which keeps two of
                        // them apart even if they are equal or become so when cut. "Rig Info" in
                        // column 3 becomes "F3_Rig Info" and, after the replacement below,
                        // "F3_Rig_Info".
                        String n = Kurz(u"F" + IntToStr(c) + u"_" + f, 11);
                        for (Char& ch : n)
                            if (!((ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z')))
                                ch = u'_';
                        Umbenennen(c, n);
                    }
                }
            }
        } else {
            eDatei3->SetColMode();
            eDatei3->SetLeftCol(1);
            // The set puts the breaks in ascending order, as the slots hold them in the order of
            // the clicks and the parts are cut from left to right.
            std::set<Integer> pos;
            for (Integer i = 1; i <= 52; ++i)
                if (const Integer p = eDatei3->qkTrenner[static_cast<size_t>(i)]; p > 0) pos.insert(p);
            if (pos.empty()) {
                name(1, zeile);
            } else {
                Integer c = 1, von = 1;
                auto teil = [&](Integer a, Integer b) {  // characters a to b - 1
                    // Positions count from 1, and b = -1 means up to the end. A line that ends
                    // before the part begins gives an empty text; without this test substr could
                    // be asked for a start beyond the end and would throw.
                    if (a > static_cast<Integer>(zeile.size())) return String();
                    return zeile.substr(static_cast<size_t>(a - 1), b < 0 ? String::npos : static_cast<size_t>(b - a));
                };
                // Each break closes the part before it and opens the next. CALLMODEFREQ with
                // breaks 5 and 9 gives teil(1, 5) = CALL, teil(5, 9) = MODE and, after the loop,
                // teil(9, -1) = FREQ.
                for (Integer p : pos) {
                    if (c > 52) break;
                    name(c++, teil(von, p));
                    von = p;
                }
                if (c <= 52) name(c, teil(von, -1));
            }
        }
    }
    // Preselection of the lists that have no column yet.
    for (size_t i = 0; i < 24; ++i) {
        TComboBox* z = zuord[i];
        // A list that already has a column keeps it; the first line fills gaps and does not
        // override the user.
        if (z->ItemIndex() >= 0) continue;
        // The names are tried in the order of the table, so their rank counts before the column
        // order: with both MODE and SUBMODE in the file, the mode list takes SUBMODE. Within one
        // name the first matching column wins.
        for (const char16_t* v : kAssiZuordnung[i].vorwahl) {
            if (!v) break;
            Integer treffer = -1;
            for (Integer k = 0; k < z->Items().Count() && treffer < 0; ++k) {
                const String e = z->Items()[k];
                // An entry consists of the two-character number, two blanks and the name, so
                // cutting off two characters and trimming leaves the name. An entry that is still
                // just a number gives an empty text and matches nothing.
                if (Strings().trim(e.size() > 2 ? e.substr(2) : String()) == v) treffer = k;
            }
            if (treffer >= 0) {
                z->SetItemIndex(treffer);
                break;
            }
        }
    }
    // Shows the new name of the selected column, which may have changed above.
    if (const Integer c = GewaehlteSpalte(); c > 0) eName->SetText(AnsiToString(iDBBlock[c - 1].s.view()));
}

void TLogEinlesenAssiForm::btnBeendenClick() {
    if (pages->ActivePage() != tab3) return;
    // Clears a result that the OK button may have set before this handler, so the window stays
    // open if the check below fails.
    SetModalResult(mrNone);
    TComboBox* datum = Zuordnung(u"eDatum");
    const Integer d = datum->ItemIndex();
    // A date column with an empty Format stops the finish. If no column is assigned to the date
    // (index -1), there is nothing to check.
    if (d >= 0 && d < 52 && iDBBlock[d].Format.empty()) {
        Messages().qkAchtung(Messages().caEingabe,
                             Uebersetze(u"Bestimmen Sie die Schreibweise des Datums im Auswahlfeld \"Format\"!"));
        if (eFormat->CanFocus()) eFormat->SetFocus();
        eFormat->SetDroppedDown(true);
        nummerStill_ = true;
        // Selecting the date column makes the user's next choice of notation go to it through
        // eFormatChange. The flag keeps eNummerClick from resetting the format list while it is
        // dropped down.
        eNummer->SetItemIndex(d);
        nummerStill_ = false;
        return;
    }
    SetModalResult(mrOk);
    // Runs while the window still exists: the modal loop looks at the result after this handler
    // has returned.
    Ctrl->SpeicherWerte3();
}

void TLogEinlesenAssiForm::DatenAusForm3(TLogEinlesenAssiCtrlRec& R) {
    std::copy(std::begin(iDBBlock), std::end(iDBBlock), std::begin(R.DBBlock));
    R.KeinZuvuzev_b = LogCheck->Checked();
    // For a file marked as no Zuvuzev file the columns are stored, but R.nr keeps what it held.
    if (R.KeinZuvuzev_b) return;
    // The array kept from loading comes first, then the 24 lists overwrite their own fields; in
    // the other order their choices would be lost. A list without a selection gives -1 + 1 = 0,
    // meaning no column.
    R.nr = iWeitere;
    for (size_t i = 0; i < 24; ++i) R.nr[kAssiZuordnung[i].feld] = zuord[i]->ItemIndex() + 1;
}

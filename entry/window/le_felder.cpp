/*
 * Creates the entry's edit fields and labels from one table and places them. Baue comes first and
 * sets up the pages, the fields and the notes, filing each table field by number, by member and in
 * table order. Two layouts build on that: Platziere lets the fields flow into rows for a given
 * width and answers the height, while PlatziereSeiten gives the further pages fixed places through
 * the caller's scaling. Both rely on the field list, the label list and the table sharing one
 * index.
 */
#include "entry/window/le_felder.h"

#include "foundation/dictionary.h"
#include "ui/widgets/qk_datum.h"

namespace {

// The further fields sit on their pages, the value fields carry no entry-field number (0) and are
// reached by name. Slot 7 is shared by the US state and the IOTA field.
constexpr enumLEFeldSeite E = eLESeiteEditor, L = eLESeiteLog, M = eLESeiteCallM, S = eLESeiteStation;
// The order of the rows is the order of creation and also of the flow in Platziere. A row holds
// entry number, field name, label name, caption, QSO field, width in characters, start of a new
// row, slot and page. The field name is also the key by which Baue finds the member, so renaming
// it here alone leaves that member unset.
const std::vector<TLEFeldDef> kFelder = {
    {1, u"ecall", u"lecall", u"Call", 2, 12, true, 0, E},
    {2, u"eDate", u"leDate", u"Datum", 1, 10, false, 0, E},
    {3, u"eutcf", u"leUTC", u"UTC", 28, 5, false, 0, E},
    {11, u"eutct", u"lutct", u"bis", 37, 5, false, 0, E},
    {4, u"efreq1", u"lefreq1", u"QRG", 18, 10, false, 0, E},
    {12, u"efreq2", u"lefreq2", u"QRG2", 41, 10, false, 0, E},
    {5, u"eMode", u"leMode", u"Mode", 16, 6, false, 0, E},
    {6, u"ersts", u"lRSTs", u"RSTs", 30, 5, false, 0, E},
    {7, u"erstr", u"lRSTr", u"RSTr", 31, 5, false, 0, E},
    {28, u"eRSTwkd", u"lRSTwkd", u"RSTwkd", 48, 5, false, 0, E},
    {8, u"ename", u"leName", u"Name", 19, 14, true, 0, E},
    {21, u"eqth", u"leQTH", u"QTH", 20, 18, false, 0, E},
    {15, u"eloc", u"leLoc", u"Loc", 6, 8, false, 0, E},
    {18, u"edok_", u"ledok", u"DOK", 7, 6, false, 2, E},
    {29, u"eIOTANr", u"leIOTAnr", u"IOTA", 10, 7, false, 7, E},
    {30, u"eqslvia", u"leqslvia", u"QSL via", 36, 10, false, 8, E},
    {27, u"estate", u"lestate", u"State", 8, 4, true, 7, E},
    {25, u"eCounty", u"lecounty", u"County", 9, 14, false, 0, E},
    {13, u"esat_", u"lesat", u"SAT", 35, 8, false, 1, E},
    {19, u"especial", u"lespecial", u"Special", 38, 10, false, 9, E},
    {34, u"edig", u"ledig", u"DIG", 24, 6, false, 3, E},
    {33, u"eagcw", u"leagcw", u"AGCW", 25, 6, false, 4, E},
    {36, u"emf", u"lemf", u"MF", 26, 4, false, 5, E},
    {35, u"eexcall", u"leexcall", u"ExCall", 23, 10, false, 6, E},
    {23, u"eQSLw", u"leqslw", u"QSLs", 13, 3, true, 0, E},
    {22, u"eqslr", u"leqslr", u"QSLr", 12, 3, false, 0, E},
    {14, u"epwr", u"lepwr", u"PWR", 32, 6, false, 10, E},
    {46, u"estn", u"lestn", u"Stn", 0, 12, false, 0, E},
    {37, u"ecallrem", u"lecallrem", u"Call-Bem.", 27, 20, false, 0, E},
    {10, u"eremarks", u"leremarks", u"Remarks", 29, 30, true, 0, E},
    {0, u"eDXCC_wert", u"leDXCC_wert", u"DXCC", 3, 6, true, 0, E},
    {0, u"eKont_Wert", u"leKont_Wert", u"Kont.", 5, 4, false, 0, E},
    {0, u"eWAZ_Wert", u"leWAZ_Wert", u"WAZ", 4, 4, false, 0, E},
    {0, u"eITU_Wert", u"leITU_Wert", u"ITU", 21, 4, false, 0, E},
    {101, u"eLDK_", u"leLDK", u"LDK", 69, 6, true, 0, L},
    {102, u"eL1", u"leL1", u"L1", 60, 8, false, 0, L},
    {103, u"eL2", u"leL2", u"L2", 61, 8, false, 0, L},
    {104, u"eL3", u"leL3", u"L3", 62, 8, false, 0, L},
    {105, u"eL4", u"leL4", u"L4", 63, 8, false, 0, L},
    {106, u"eL5", u"leL5", u"L5", 64, 8, false, 0, L},
    {107, u"eL6", u"leL6", u"L6", 65, 8, false, 0, L},
    {134, u"eL7", u"leL7", u"L7", 75, 8, false, 0, L},
    {135, u"eL8", u"leL8", u"L8", 76, 8, false, 0, L},
    {136, u"eL9", u"leL9", u"L9", 77, 8, false, 0, L},
    {137, u"eL10", u"leL10", u"L10", 78, 8, false, 0, L},
    {108, u"eM1", u"lM1", u"M1", 51, 8, true, 0, M},
    {109, u"eM2", u"lM2", u"M2", 52, 8, false, 0, M},
    {110, u"eM3", u"lM3", u"M3", 53, 8, false, 0, M},
    {111, u"eM4", u"lM4", u"M4", 54, 8, false, 0, M},
    {112, u"eM5", u"lM5", u"M5", 55, 8, false, 0, M},
    {113, u"eM6", u"lM6", u"M6", 56, 8, false, 0, M},
    {130, u"eM7", u"lm7", u"M7", 79, 8, false, 0, M},
    {131, u"eM8", u"lm8", u"M8", 80, 8, false, 0, M},
    {132, u"eM9", u"lm9", u"M9", 81, 8, false, 0, M},
    {133, u"eM10", u"lm10", u"M10", 82, 8, false, 0, M},
    {121, u"eEigLoc", u"lEigLoc", u"eig.Loc", 42, 8, true, 0, S},
    {122, u"eMyAnt", u"lMyAnt", u"Antenne", 33, 14, false, 0, S},
    {123, u"eMyTRX", u"lMyTRX", u"TRX", 34, 14, false, 0, S},
    {0, u"eMyPWR", u"lMyPWR", u"eig.PWR", 32, 6, false, 0, S},
};

// The panel names of the further pages, by page.
constexpr const char16_t* kSeitenNamen[eLESeiteAnzahl] = {nullptr, u"scrolltabweitereLog", u"paneltabweiterecallM",
                                                         u"paneltabweiterestation"};

constexpr Integer kRand = 8;
constexpr Integer kAbstand = 6;
constexpr Integer kLabelHoehe = 16;
constexpr Integer kFeldHoehe = 24;
// A table field is its characters times this plus 10 wide: 12 characters give 118.
constexpr Integer kZeichenBreite = 9;

}  // namespace

const std::vector<TLEFeldDef>& LEFeldTabelle() { return kFelder; }

// The order matters: the pages must exist before fields are put on them, the members must be set
// before the value fields are made read-only, and BaueCallDaten needs the pages too. owner becomes
// the owner of everything created, panel the parent of the main fields.
void TLEFelder::Baue(TComponent* owner, TWinControl* panel) {
    editor_ = panel;
    // Starts at the log page because the editor page is the panel itself and gets no panel of its
    // own.
    for (Integer s = eLESeiteLog; s < eLESeiteAnzahl; ++s) {
        auto* p = new TPanel(owner);
        p->SetName(kSeitenNamen[s]);
        p->SetParent(panel);
        p->SetBevelOuter(bvNone);
        p->SetCaption(String());
        p->SetParentColor(true);
        seiten_[s] = p;
    }
    // Ties a table name to its member. A field missing here is still created and found by its
    // number; eL1 to eL10 and eM1 to eM10 are sorted in by their digits further down.
    static const std::pair<const char16_t*, TqkEdit* TLEFelder::*> namen[] = {
        {u"ecall", &TLEFelder::ecall},       {u"eDate", &TLEFelder::eDate},
        {u"eutcf", &TLEFelder::eutcf},       {u"eutct", &TLEFelder::eutct},
        {u"efreq1", &TLEFelder::efreq1},     {u"efreq2", &TLEFelder::efreq2},
        {u"eMode", &TLEFelder::eMode},       {u"ersts", &TLEFelder::ersts},
        {u"eRSTwkd", &TLEFelder::eRSTwkd},   {u"erstr", &TLEFelder::erstr},
        {u"ename", &TLEFelder::ename},       {u"eqth", &TLEFelder::eqth},
        {u"eloc", &TLEFelder::eloc},         {u"edok_", &TLEFelder::edok_},
        {u"eLDK_", &TLEFelder::eLDK_},       {u"eIOTANr", &TLEFelder::eIOTANr},
        {u"eqslvia", &TLEFelder::eqslvia},   {u"estate", &TLEFelder::estate},
        {u"eCounty", &TLEFelder::eCounty},   {u"esat_", &TLEFelder::esat_},
        {u"especial", &TLEFelder::especial}, {u"eremarks", &TLEFelder::eremarks},
        {u"eQSLw", &TLEFelder::eQSLw},       {u"eqslr", &TLEFelder::eqslr},
        {u"epwr", &TLEFelder::epwr},         {u"estn", &TLEFelder::estn},
        {u"edig", &TLEFelder::edig},         {u"eagcw", &TLEFelder::eagcw},
        {u"emf", &TLEFelder::emf},           {u"eexcall", &TLEFelder::eexcall},
        {u"ecallrem", &TLEFelder::ecallrem}, {u"eEigLoc", &TLEFelder::eEigLoc},
        {u"eMyAnt", &TLEFelder::eMyAnt},     {u"eMyTRX", &TLEFelder::eMyTRX},
        {u"eMyPWR", &TLEFelder::eMyPWR},     {u"eDXCC_wert", &TLEFelder::eDXCC_wert},
        {u"eKont_Wert", &TLEFelder::eKont_Wert}, {u"eWAZ_Wert", &TLEFelder::eWAZ_Wert},
        {u"eITU_Wert", &TLEFelder::eITU_Wert},
    };
    for (const TLEFeldDef& d : kFelder) {
        TWinControl* ort = d.Seite == eLESeiteEditor ? panel : seiten_[d.Seite];
        // The date field opens its calendar below it.
        TqkEdit* e = d.Nr == 2 ? new TqkDatum(owner) : new TqkEdit(owner);
        e->SetName(String(d.Name));
        e->SetParent(ort);
        e->SetTag(d.Nr);
        e->SetTag2(d.Slot);
        // A QSO field takes no more than its stored value holds; the date keeps its own limit.
        if (d.QSOFeld != 0 && e->MaxLength() == 0) e->SetMaxLength(kLEFeldMaxZeichen);
        auto* l = new TLabel(owner);
        l->SetName(String(d.LabelName));
        l->SetParent(ort);
        l->SetCaption(Uebersetze(d.Caption));
        l->SetFocusControl(e);
        // Both lists grow by one for each table row, so index i means the same field here and in
        // kFelder. Adding a field outside the table would shift the layout and the label search.
        reihe_.push_back(e);
        reiheLabel_.push_back(l);
        // The value fields share number 0 and would overwrite each other in the maps, so they are
        // left out.
        if (d.Nr > 0) {
            felder_[d.Nr] = e;
            labels_[d.Nr] = l;
        }
        const String n = d.Name;
        for (const auto& [name, mitglied] : namen)
            if (n == name) this->*mitglied = e;
        // Takes the digits behind the prefix: "eL10" goes to eL[9]. Names such as "eLDK_", "eMode"
        // or "eMyAnt" also match the prefix but give 0 and drop out at the range test.
        if (n.size() >= 3 && (n.substr(0, 2) == u"eL" || n.substr(0, 2) == u"eM")) {
            const Integer i = StrToIntDef(n.substr(2), 0);
            if (i >= 1 && i <= 10) (n[1] == u'L' ? eL : eM)[i - 1] = e;
        }
    }
    // These fields only show values, so they refuse typing and the Tab key passes them by. All
    // four pointers must be set by now.
    for (TqkEdit* e : {eDXCC_wert, eKont_Wert, eWAZ_Wert, eITU_Wert}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    // Hidden value fields of the record (WAE, the fixed-DXCC mark).
    ewae_wert = new TqkEdit(owner);
    // This field and efest are not entered in the lists, so neither the layout nor the search by
    // number touches them.
    ewae_wert->SetName(u"ewae_wert");
    ewae_wert->SetParent(panel);
    ewae_wert->SetVisible(false);
    efest = new TqkEdit(owner);
    efest->SetName(u"efest");
    efest->SetParent(panel);
    efest->SetVisible(false);
    lmemoLogNotiz = new TLabel(owner);
    lmemoLogNotiz->SetName(u"lmemoLogNotiz");
    lmemoLogNotiz->SetParent(panel);
    lmemoLogNotiz->SetCaption(Uebersetze(u"Notiz"));
    memoLogNotiz = new TMemo(owner);
    memoLogNotiz->SetName(u"memoLogNotiz");
    memoLogNotiz->SetParent(panel);
    memoLogNotiz->SetTag(66);
    memoLogNotiz->SetMaxLength(kLELogNotizFeld66);  // until a QSO of a logbook is shown
    lmemoLogNotiz->SetFocusControl(memoLogNotiz);
    BaueCallDaten(owner, panel);
}

// Adds the controls that are not in the table: the call note, the station remark and the five data
// fields of the call. It needs seiten_ filled. Their labels are kept separately because they
// cannot be found through the table lists.
void TLEFelder::BaueCallDaten(TComponent* owner, TWinControl* panel) {
    auto label = [&](const char16_t* name, const char16_t* caption, TWinControl* ort) {
        auto* l = new TLabel(owner);
        l->SetName(name);
        l->SetParent(ort);
        l->SetCaption(Uebersetze(caption));
        return l;
    };
    auto memo = [&](const char16_t* name, TWinControl* ort, TLabel* l) {
        auto* m = new TMemo(owner);
        m->SetName(name);
        m->SetParent(ort);
        l->SetFocusControl(m);
        return m;
    };
    lmemoCallNotiz = label(u"lmemoCallNotiz", u"Call-Notiz", panel);
    memoCallNotiz = memo(u"memoCallNotiz", panel, lmemoCallNotiz);
    memoCallNotiz->SetTag(57);
    TWinControl* station = seiten_[eLESeiteStation];
    lMyStnBem = label(u"lMyStnBem", u"Bemerkung", station);
    eMyStnBem = memo(u"eMyStnBem", station, lMyStnBem);
    eMyStnBem->SetTag(201);
    static const std::pair<const char16_t*, const char16_t*> daten[] = {
        {u"eBirth_", u"Geb.datum"}, {u"eExCall2_", u"ExCall2"}, {u"eExCall3_", u"ExCall3"},
        {u"eEMail_", u"EMail/Web"}, {u"eWeitere_", u"weitere"}};
    // Same order as daten, since one index picks name, caption and member.
    TqkEdit* TLEFelder::* const ziel[] = {&TLEFelder::eBirth_, &TLEFelder::eExCall2_, &TLEFelder::eExCall3_,
                                          &TLEFelder::eEMail_, &TLEFelder::eWeitere_};
    TWinControl* call = seiten_[eLESeiteCallM];
    for (size_t i = 0; i < 5; ++i) {
        auto* e = new TqkEdit(owner);
        e->SetName(daten[i].first);
        e->SetParent(call);
        e->SetReadOnly(true);
        e->SetTabStop(false);
        // The label's name is the field's with an "l" in front, as in "leBirth_". The joined text
        // is a temporary that lasts until the call returns, which is long enough for c_str().
        callDatenLabel_[i] = label((String(u"l") + daten[i].first).c_str(), daten[i].second, call);
        callDatenLabel_[i]->SetFocusControl(e);
        this->*ziel[i] = e;
    }
}

// Places the extra controls below rows that already take up height h and answers the new height.
// Pages without extras get h back unchanged.
Integer TLEFelder::PlatziereZusatz(enumLEFeldSeite seite, Integer h, Integer breite) {
    if (seite == eLESeiteStation && eMyStnBem) {
        lMyStnBem->SetBounds(0, h, 120, kLabelHoehe);
        eMyStnBem->SetBounds(0, h + kLabelHoehe, breite, 2 * kFeldHoehe);
        return h + kLabelHoehe + 2 * kFeldHoehe + kAbstand;
    }
    if (seite == eLESeiteCallM && eBirth_) {
        TqkEdit* const felder[] = {eBirth_, eExCall2_, eExCall3_, eEMail_, eWeitere_};
        const Integer zeichen[] = {10, 12, 12, 24, 30};
        Integer x = 0;
        for (size_t i = 0; i < 5; ++i) {
            const Integer w = zeichen[i] * kZeichenBreite + 10;
            // Wraps when a field would pass the right edge, but not at x = 0, so a field wider
            // than the page still gets placed. At a width of 600 the first four end at 580; the
            // fifth, 280 wide from 586, moves to the next row.
            if (x > 0 && x + w > breite) {
                x = 0;
                h += kLabelHoehe + kFeldHoehe + kAbstand;
            }
            callDatenLabel_[i]->SetBounds(x, h, w, kLabelHoehe);
            felder[i]->SetBounds(x, h + kLabelHoehe, w, kFeldHoehe);
            x += w + kAbstand;
        }
        return h + kLabelHoehe + kFeldHoehe + kAbstand;
    }
    return h;
}

// Places everything from top to bottom for the given width and answers the total height. Controls
// that were moved to another parent are left alone and take no space here.
Integer TLEFelder::Platziere(Integer breite) {
    const Integer zeile = kLabelHoehe + kFeldHoehe + kAbstand;
    // Rows of the fields of one page at (x0, y0) of their container; answers the height used.
    auto reihen = [&](enumLEFeldSeite seite, Integer x0, Integer y0, Integer rechts) {
        Integer x = x0, y = y0;
        bool erstes = true;
        for (size_t i = 0; i < reihe_.size(); ++i) {
            // Index i is used for table, field and label alike.
            const TLEFeldDef& d = kFelder[i];
            if (d.Seite != seite) continue;
            // A field the window put into a panel of its own (the value fields) keeps its place.
            if (reihe_[i]->Parent() != (seite == eLESeiteEditor ? reiheLabel_[i]->Parent() : seiten_[seite])) continue;
            const Integer w = d.Zeichen * kZeichenBreite + 10;
            // The first field placed stays in the top row even if the table asks for a new one;
            // otherwise an empty row of 46 would stand above it.
            if (!erstes && (d.NeueZeile || x + w > rechts)) {
                x = x0;
                y += zeile;
            }
            erstes = false;
            reiheLabel_[i]->SetBounds(x, y, w, kLabelHoehe);
            reihe_[i]->SetBounds(x, y + kLabelHoehe, w, kFeldHoehe);
            x += w + kAbstand;
        }
        // Counts the last row as full, so a page without a placed field still answers the height
        // of one row.
        return y + zeile - y0;
    };
    Integer y = kRand + reihen(eLESeiteEditor, kRand, kRand, breite - kRand);
    // The pages keep at least 200 even if the panel is narrower; above that they lose the margin
    // on both sides.
    const Integer seitenBreite = std::max<Integer>(200, breite - 2 * kRand);
    for (Integer s = eLESeiteLog; s < eLESeiteAnzahl; ++s) {
        if (seiten_[s]->Parent() != editor_) continue;
        // The inner call places the table fields first, and its height tells PlatziereZusatz where
        // the extras begin.
        const Integer h = PlatziereZusatz(static_cast<enumLEFeldSeite>(s),
                                          reihen(static_cast<enumLEFeldSeite>(s), 0, 0, seitenBreite), seitenBreite);
        seiten_[s]->SetBounds(kRand, y, seitenBreite, h);
        y += h;
    }
    // The log note decides for both notes: if it has moved elsewhere, the call note is not placed
    // here either.
    if (memoLogNotiz->Parent() != editor_) return y;
    const Integer hoehe = 3 * kFeldHoehe;
    // Log note and call note side by side.
    const Integer halb = (std::max<Integer>(200, breite - 2 * kRand) - kAbstand) / 2;
    lmemoLogNotiz->SetBounds(kRand, y, 120, kLabelHoehe);
    memoLogNotiz->SetBounds(kRand, y + kLabelHoehe, halb, hoehe);
    lmemoCallNotiz->SetBounds(kRand + halb + kAbstand, y, 120, kLabelHoehe);
    memoCallNotiz->SetBounds(kRand + halb + kAbstand, y + kLabelHoehe, halb, hoehe);
    return y + kLabelHoehe + hoehe + kRand;
}

// Gives the further pages a fixed layout, each position relative to the control's parent. x and y
// convert widths and heights as well as positions, so they must scale only; an added offset would
// enlarge the controls too.
void TLEFelder::PlatziereSeiten(const std::function<Integer(Integer)>& x, const std::function<Integer(Integer)>& y) {
    auto setze = [&](TControl* c, Integer l, Integer t, Integer b, Integer h) {
        if (c) c->SetBounds(x(l), y(t), x(b), y(h));
    };
    // Finds the label through the table lists and does nothing if there is none. Automatic sizing
    // is switched off first, or the caption's length could override the width set here.
    auto label = [&](TControl* e, Integer l, Integer t, Integer b) {
        if (auto* lab = Label(dynamic_cast<const TEdit*>(e))) {
            lab->SetAutoSize(false);
            setze(lab, l, t, b, 16);
        }
    };
    // The log list: the district first with its caption above, the ten fields below it.
    setze(eLDK_, 12, 17, 213, 20);
    label(eLDK_, 12, 1, 120);
    for (size_t i = 0; i < 10; ++i) {
        // Both branches form one even column: the sixth field is at 174, the seventh at 195 and
        // the tenth at 258, always 21 apart.
        const Integer t = i < 6 ? 69 + 21 * Integer(i) : 195 + 21 * Integer(i - 6);
        setze(eL[i], 96, t, 129, 20);
        label(eL[i], 12, t + 2, 80);
    }
    // Two columns of the call fields, odd numbers left; the call's data below them.
    for (size_t i = 0; i < 10; ++i) {
        // Index 0 goes left at 8 and index 1 right at 139, with 36 per pair, so eM[9] lands at
        // 139, 168. The caption sits 16 above its field.
        const Integer l = i % 2 == 0 ? 8 : 139, t = 24 + 36 * Integer(i / 2);
        setze(eM[i], l, t, 115, 20);
        label(eM[i], l, t - 16, 115);
    }
    TqkEdit* const daten[] = {eBirth_, eExCall2_, eExCall3_, eEMail_, eWeitere_};
    for (size_t i = 0; i < 5; ++i) {
        // Carries on the same grid: 204 is one step of 36 below the last row of call fields. The
        // fifth field stands alone on the left at 276.
        const Integer l = i % 2 == 0 ? 8 : 139, t = 204 + 36 * Integer(i / 2);
        setze(daten[i], l, t, 115, 20);
        // These labels are set directly, because the search used by label() knows only table
        // fields.
        setze(callDatenLabel_[i], l, t - 16, 115, 16);
    }
    // The own station: captions left of the rows, the remark below.
    TqkEdit* const station[] = {eEigLoc, eMyAnt, eMyTRX, eMyPWR};
    for (size_t i = 0; i < 4; ++i) {
        // The first three rows stand at 22, 43 and 64; the fourth is set by hand to 87, slightly
        // more than one step further.
        const Integer t = i < 3 ? 22 + 21 * Integer(i) : 87;
        setze(station[i], 70, t, 228, 20);
        label(station[i], 4, t + 2, 64);
    }
    setze(lMyStnBem, 4, 112, 64, 16);
    setze(eMyStnBem, 70, 110, 228, 60);
}

// Answers null for an unknown number, so callers have to test the result. The value fields with
// number 0 cannot be reached this way.
TqkEdit* TLEFelder::Feld(Integer nr) const {
    auto it = felder_.find(nr);
    return it == felder_.end() ? nullptr : it->second;
}

TLabel* TLEFelder::Label(Integer nr) const {
    auto it = labels_.find(nr);
    return it == labels_.end() ? nullptr : it->second;
}

// Searches by pointer and therefore also finds labels of fields without a number. Null, the hidden
// fields and the call's data fields answer null.
TLabel* TLEFelder::Label(const TEdit* e) const {
    for (size_t i = 0; i < reihe_.size(); ++i)
        if (reihe_[i] == e) return reiheLabel_[i];
    return nullptr;
}

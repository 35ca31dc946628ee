#include "entry/window/le_felder.h"

#include "foundation/dictionary.h"

namespace {

// Own-station and value fields carry no entry-field number (0); they are reached by name.
const std::vector<TLEFeldDef> kFelder = {
    {1, u"ecall", u"Call", 2, 12, true},
    {2, u"eDate", u"Datum", 1, 10, false},
    {3, u"eutcf", u"UTC", 28, 5, false},
    {11, u"eutct", u"bis", 37, 5, false},
    {4, u"efreq1", u"QRG", 18, 10, false},
    {12, u"efreq2", u"QRG2", 41, 10, false},
    {5, u"eMode", u"Mode", 16, 6, false},
    {6, u"ersts", u"RSTs", 30, 5, false},
    {7, u"erstr", u"RSTr", 31, 5, false},
    {0, u"eRSTwkd", u"RSTwkd", 48, 5, false},
    {8, u"ename", u"Name", 19, 14, true},
    {21, u"eqth", u"QTH", 20, 18, false},
    {15, u"eloc", u"Loc", 6, 8, false},
    {18, u"edok_", u"DOK", 7, 6, false},
    {101, u"eLDK_", u"LDK", 69, 6, false},
    {29, u"eIOTANr", u"IOTA", 10, 7, false},
    {30, u"eqslvia", u"QSL via", 36, 10, false},
    {27, u"estate", u"State", 8, 4, true},
    {25, u"eCounty", u"County", 9, 14, false},
    {13, u"esat_", u"SAT", 35, 8, false},
    {19, u"especial", u"Special", 38, 10, false},
    {23, u"eQSLw", u"QSLs", 13, 3, false},
    {22, u"eqslr", u"QSLr", 12, 3, false},
    {10, u"eremarks", u"Remarks", 29, 30, true},
    {14, u"epwr", u"PWR", 32, 6, false},
    {46, u"estn", u"Stn", 0, 12, false},
    {0, u"eEigLoc", u"eig.Loc", 42, 8, true},
    {0, u"eMyAnt", u"Antenne", 33, 14, false},
    {0, u"eMyTRX", u"TRX", 34, 14, false},
    {0, u"eMyPWR", u"eig.PWR", 32, 6, false},
    {102, u"eL1", u"L1", 60, 8, true},
    {103, u"eL2", u"L2", 61, 8, false},
    {104, u"eL3", u"L3", 62, 8, false},
    {105, u"eL4", u"L4", 63, 8, false},
    {106, u"eL5", u"L5", 64, 8, false},
    {107, u"eL6", u"L6", 65, 8, false},
    {134, u"eL7", u"L7", 75, 8, false},
    {135, u"eL8", u"L8", 76, 8, false},
    {136, u"eL9", u"L9", 77, 8, false},
    {137, u"eL10", u"L10", 78, 8, false},
    {0, u"eDXCC_wert", u"DXCC", 3, 6, true},
    {0, u"eKont_Wert", u"Kont.", 5, 4, false},
    {0, u"eWAZ_Wert", u"WAZ", 4, 4, false},
    {0, u"eITU_Wert", u"ITU", 21, 4, false},
};

constexpr Integer kRand = 8;
constexpr Integer kAbstand = 6;
constexpr Integer kLabelHoehe = 16;
constexpr Integer kFeldHoehe = 24;
constexpr Integer kZeichenBreite = 9;

}  // namespace

const std::vector<TLEFeldDef>& LEFeldTabelle() { return kFelder; }

void TLEFelder::Baue(TComponent* owner, TWinControl* panel) {
    for (const TLEFeldDef& d : kFelder) {
        auto* e = new TEdit(owner);
        e->SetName(String(d.Name));
        e->SetParent(panel);
        e->SetTag(d.Nr);
        auto* l = new TLabel(owner);
        l->SetName(String(u"l") + d.Name);
        l->SetParent(panel);
        l->SetCaption(Uebersetze(d.Caption));
        l->SetFocusControl(e);
        reihe_.push_back(e);
        reiheLabel_.push_back(l);
        if (d.Nr > 0) {
            felder_[d.Nr] = e;
            labels_[d.Nr] = l;
        }
        const String n = d.Name;
        TEdit** ziel = nullptr;
        static const std::pair<const char16_t*, TEdit* TLEFelder::*> namen[] = {
            {u"ecall", &TLEFelder::ecall}, {u"eDate", &TLEFelder::eDate}, {u"eutcf", &TLEFelder::eutcf},
            {u"eutct", &TLEFelder::eutct}, {u"efreq1", &TLEFelder::efreq1}, {u"efreq2", &TLEFelder::efreq2},
            {u"eMode", &TLEFelder::eMode}, {u"ersts", &TLEFelder::ersts}, {u"eRSTwkd", &TLEFelder::eRSTwkd}, {u"erstr", &TLEFelder::erstr},
            {u"ename", &TLEFelder::ename}, {u"eqth", &TLEFelder::eqth}, {u"eloc", &TLEFelder::eloc},
            {u"edok_", &TLEFelder::edok_}, {u"eLDK_", &TLEFelder::eLDK_}, {u"eIOTANr", &TLEFelder::eIOTANr},
            {u"eqslvia", &TLEFelder::eqslvia}, {u"estate", &TLEFelder::estate}, {u"eCounty", &TLEFelder::eCounty},
            {u"esat_", &TLEFelder::esat_}, {u"especial", &TLEFelder::especial}, {u"eremarks", &TLEFelder::eremarks},
            {u"eQSLw", &TLEFelder::eQSLw}, {u"eqslr", &TLEFelder::eqslr}, {u"epwr", &TLEFelder::epwr},
            {u"estn", &TLEFelder::estn}, {u"eEigLoc", &TLEFelder::eEigLoc}, {u"eMyAnt", &TLEFelder::eMyAnt},
            {u"eMyTRX", &TLEFelder::eMyTRX}, {u"eMyPWR", &TLEFelder::eMyPWR},
            {u"eDXCC_wert", &TLEFelder::eDXCC_wert}, {u"eKont_Wert", &TLEFelder::eKont_Wert},
            {u"eWAZ_Wert", &TLEFelder::eWAZ_Wert}, {u"eITU_Wert", &TLEFelder::eITU_Wert},
        };
        for (const auto& [name, mitglied] : namen)
            if (n == name) ziel = &(this->*mitglied);
        if (ziel) *ziel = e;
        if (n.size() >= 3 && n.substr(0, 2) == u"eL" && d.QSOFeld >= 60) {
            const Integer i = StrToIntDef(n.substr(2), 0);
            if (i >= 1 && i <= 10) eL[i - 1] = e;
        }
    }
    for (TEdit* e : {eDXCC_wert, eKont_Wert, eWAZ_Wert, eITU_Wert}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    // Hidden value fields of the record (WAE, the fixed-DXCC mark).
    ewae_wert = new TEdit(owner);
    ewae_wert->SetName(u"ewae_wert");
    ewae_wert->SetParent(panel);
    ewae_wert->SetVisible(false);
    efest = new TEdit(owner);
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
    lmemoLogNotiz->SetFocusControl(memoLogNotiz);
}

Integer TLEFelder::Platziere(Integer breite) {
    Integer x = kRand, y = kRand;
    const Integer zeile = kLabelHoehe + kFeldHoehe + kAbstand;
    for (size_t i = 0; i < reihe_.size(); ++i) {
        const TLEFeldDef& d = kFelder[i];
        const Integer w = d.Zeichen * kZeichenBreite + 10;
        if (i > 0 && (d.NeueZeile || x + w > breite - kRand)) {
            x = kRand;
            y += zeile;
        }
        reiheLabel_[i]->SetBounds(x, y, w, kLabelHoehe);
        reihe_[i]->SetBounds(x, y + kLabelHoehe, w, kFeldHoehe);
        x += w + kAbstand;
    }
    y += zeile;
    const Integer hoehe = 3 * kFeldHoehe;
    lmemoLogNotiz->SetBounds(kRand, y, 120, kLabelHoehe);
    memoLogNotiz->SetBounds(kRand, y + kLabelHoehe, std::max<Integer>(200, breite - 2 * kRand), hoehe);
    return y + kLabelHoehe + hoehe + kRand;
}

TEdit* TLEFelder::Feld(Integer nr) const {
    auto it = felder_.find(nr);
    return it == felder_.end() ? nullptr : it->second;
}

TLabel* TLEFelder::Label(Integer nr) const {
    auto it = labels_.find(nr);
    return it == labels_.end() ? nullptr : it->second;
}

TLabel* TLEFelder::Label(const TEdit* e) const {
    for (size_t i = 0; i < reihe_.size(); ++i)
        if (reihe_[i] == e) return reiheLabel_[i];
    return nullptr;
}

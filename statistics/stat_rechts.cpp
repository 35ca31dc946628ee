#include "statistics/stat_rechts.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/modul_fehlt.h"
#include "platform/vcl/stdctrls.h"
#include "platform/rtl/textconv.h"
#include "statistics/stat_diagramm_einstellung.h"
#include "statistics/stat_diagramm_pane.h"
#include "statistics/statistik_fenster.h"
#include "tables/ref/band_table.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"

String StatRechtsCaption(const String& heading, const String& detail) {
    return u"<b>" + Uebersetze(heading) + u"</b>" + Uebersetze(u"aktuell") + u": " + detail;
}

TStatControlRechtsCtrl::TStatControlRechtsCtrl(TqkForm* owner, bool InUnterEbene)
    : TControlRechtsCtrlCustom(owner, eFarbNrStatistik, InUnterEbene) {
    const std::pair<String*, const char16_t*> baender[] = {
        {&sc_0_6cm, u"0,6 cm"}, {&sc_1_2cm, u"1,2 cm"}, {&sc_3cm, u"3 cm"},   {&sc_6cm, u"6 cm"},   {&sc_9cm, u"9 cm"},
        {&sc_13cm, u"13 cm"},   {&sc_23cm, u"23 cm"},   {&sc_33cm, u"33 cm"}, {&sc_70cm, u"70 cm"}, {&sc_1_25m, u"1,25m"},
        {&sc_2m, u"2 m"},       {&sc_4m, u"4 m"},       {&sc_6m, u"6 m"},     {&sc_10m, u"10 m"},   {&sc_12m, u"12 m"},
        {&sc_15m, u"15 m"},     {&sc_17m, u"17 m"},     {&sc_20m, u"20 m"},   {&sc_30m, u"30 m"},   {&sc_40m, u"40 m"},
        {&sc_60m, u"60 m"},     {&sc_80m, u"80 m"},     {&sc_160m, u"160 m"}, {&sc_630m, u"630 m"}, {&sc_2189m, u"2189 m"}};
    for (const auto& [ziel, text] : baender) *ziel = Uebersetze(text);
}

TCheckListBox* TStatControlRechtsCtrl::BaenderListe() const {
    if (baenderListe) return baenderListe();
    auto* w = dynamic_cast<TStatistiken*>(RechtsOwner);
    return w ? w->checkBaender__ : nullptr;
}

TCheckListBox* TStatControlRechtsCtrl::ModiListe() const {
    if (modiListe) return modiListe();
    auto* w = dynamic_cast<TStatistiken*>(RechtsOwner);
    return w ? w->checkmodi__ : nullptr;
}

String TStatControlRechtsCtrl::Kuerze(const String& s) { return s.size() > 30 ? s.substr(0, 30) + u"..." : s; }

String TStatControlRechtsCtrl::InfoZeitraumQSLr() const {
    const TStatRechtsDiagrammRec& D = RechtsRec.Diagramm;
    String detail;
    if (!D.eDiagrammNeuvontext_s.empty() || !D.eDiagrammNeubistext_s.empty()) detail = Uebersetze(u"Zeitraum eingeschränkt");
    const String mark = !D.statbestaetigtzeichen_s.empty() ? D.statbestaetigtzeichen_s : D.GlobBestaetigtZeichen_s;
    if (!mark.empty()) detail = detail.empty() ? u"QSLr = " + mark : detail + u",QSLr = " + mark;
    if (detail.empty()) detail = Uebersetze(u"keine Einschränkung");
    return StatRechtsCaption(u"Zeitraum && QSLr", detail);
}

String TStatControlRechtsCtrl::InfoBaenderAuswahl() const {
    if (RechtsRec.varBaender_s.empty()) return {};
    String detail;
    if (RechtsRec.varBaender_s[0] == u'1') {
        detail = Uebersetze(u"alle ausgewählt");
    } else if (TCheckListBox* l = BaenderListe()) {
        String s;
        const Integer n = l->Items().Count();
        for (Integer i = 0; i + 1 < n; ++i) s += u",\"" + l->Items()[i] + (l->Checked(i) ? u"+\"" : u"-\"");
        if (!s.empty()) s.erase(0, 1);
        detail = Kuerze(Baender().VerkuerzeBandliste(s, false));
    }
    return StatRechtsCaption(u"Bänder", detail);
}

String TStatControlRechtsCtrl::InfoModiAuswahl() const {
    if (RechtsRec.varModi_s.empty()) return {};
    String detail;
    if (RechtsRec.varModi_s[0] == u'1') {
        detail = Uebersetze(u"alle ausgewählt");
    } else if (TCheckListBox* l = ModiListe()) {
        String s;
        const Integer n = l->Items().Count();
        for (Integer i = 0; i + 1 < n; ++i)
            if (l->Checked(i)) s += u", " + l->Items()[i];
        if (!s.empty()) s.erase(0, 1);
        detail = Kuerze(s);
    }
    return StatRechtsCaption(u"Modi", detail);
}

String TStatControlRechtsCtrl::InfoBaender() const {
    const TStatRechtsListeRec& L = RechtsRec.StatListe;
    String detail;
    if (L.eballe_b) {
        detail = Uebersetze(u"alle ausgewählt");
    } else {
        const ToBaender& B = Baender();
        const std::pair<bool, const String*> baender[] = {
            {L.e0p6c_b, &sc_0_6cm},  {L.e1p2c_b, &sc_1_2cm},  {L.e3c_b, &sc_3cm},
            {L.e6c_b, &sc_6cm},      {L.e9c_b, &sc_9cm},      {L.e13c_b, &sc_13cm},
            {L.e23c_b, &sc_23cm},    {L.e33c_b && B.Mitband(u'x'), &sc_33cm},
            {L.e70c_b_, &sc_70cm},   {L.e1p25m_b && B.Mitband(u'y'), &sc_1_25m},
            {L.e2m_b, &sc_2m},       {L.e4m_b, &sc_4m},       {L.e6m_b, &sc_6m},
            {L.e10m_b, &sc_10m},     {L.e12m_b, &sc_12m},     {L.e15m_b, &sc_15m},
            {L.e17m_b, &sc_17m},     {L.e20m_b, &sc_20m},     {L.e30m_b, &sc_30m},
            {L.e40m_b, &sc_40m},     {L.e60m_b, &sc_60m},     {L.e80m_b, &sc_80m},
            {L.e160m_b, &sc_160m},   {L.e630m_b, &sc_630m},   {L.e2189m_b, &sc_2189m}};
        String s;
        for (const auto& [an, name] : baender)
            if (an) s += u", \"" + *name + u"\"";
        if (!s.empty()) s.erase(0, 1);
        detail = Kuerze(B.VerkuerzeBandliste(s, true));
    }
    return StatRechtsCaption(u"Bänder", detail);
}

String TStatControlRechtsCtrl::InfoModi() const {
    const TStatRechtsListeRec& L = RechtsRec.StatListe;
    String detail;
    if (L.emalle_b) {
        detail = Uebersetze(u"alle ausgewählt");
    } else {
        const std::pair<bool, String> modi[] = {
            {L.ecw_b, u"CW"},        {L.essb_b, u"SSB"},
            {L.eam_b, u"AM"},        {L.efm_b, u"FM"},
            {L.ertty_b, L.eRTTYcaption_s},     {L.eamtor_b, L.eAmtorcaption_s},
            {L.epactor_b, L.ePactorcaption_s}, {L.efax_b, L.efaxcaption_s},
            {L.eatv_b, L.eatvcaption_s},       {L.esstv_b, L.esstvcaption_s},
            {L.esat_b, Uebersetze(u"sonstige")}, {L.epsk_b, u"PSK"},
            {L.epacket_b, u"PACKET"}};
        String s;
        for (const auto& [an, name] : modi)
            if (an) s += u", " + name;
        if (!s.empty()) s.erase(0, 1);
        detail = Kuerze(s);
    }
    return StatRechtsCaption(u"Modi", detail);
}

// ---------------------------------------------------------------------------------------------
// Links

void TStatControlRechtsCtrl::KarteDruckenClick(TObject*) {
    if (auto* w = dynamic_cast<TStatistiken*>(RechtsOwner)) w->btnKarte2DruckClick(nullptr);
    else ZeigeModulFehlt(Uebersetze(u"Karte ausdrucken"));
}

void TStatControlRechtsCtrl::DiagrammBildClick(TObject*) {
    auto* w = dynamic_cast<TStatistiken*>(RechtsOwner);
    if (w && w->statcontrolDiagramm) w->statcontrolDiagramm->ExportBild();
    else ZeigeModulFehlt(Uebersetze(u"Erstes Diagramm als Bild speichern"));
}

void TStatControlRechtsCtrl::DiagrammDruckenClick(TObject*) {
    auto* w = dynamic_cast<TStatistiken*>(RechtsOwner);
    if (w && w->statcontrolDiagramm) w->statcontrolDiagramm->Drucke();
    else ZeigeModulFehlt(Uebersetze(u"Erstes Diagramm ausdrucken"));
}

String TStatControlRechtsCtrl::FarbCaption(Integer art) const {
    const String n = Setups().getQSL()->QSLart[static_cast<size_t>(art)];
    return u"\"" + n + u" " + Uebersetze(u"bestätigt") + u"\"";
}

void TStatControlRechtsCtrl::LadeDiagrammRec() {
    auto* w = dynamic_cast<TStatistiken*>(RechtsOwner);
    TStatistikEinstellungDiagrammCtrl ctrl;
    ctrl.Init(RechtsOwner, w ? w->dbProjectFest : nullptr, false, false);
    TStatistikEinstellungDiagrammCtrlRec R;
    ctrl.InitDatenRec(R);
    TStatRechtsDiagrammRec& D = RechtsRec.Diagramm;
    D.eDiagrammNeuvontext_s = R.eDiagrammNeuvontext_s;
    D.eDiagrammNeubistext_s = R.eDiagrammNeubistext_s;
    D.statbestaetigtzeichen_s = R.statbestaetigtzeichen_s;
    D.GlobBestaetigtZeichen_s = AnsiToString(R.GlobBestaetigtZeichen_s);
    D.pqslfarbe1_gc = R.pqslfarbe_gc[1];
    D.pqslfarbe2_gc = R.pqslfarbe_gc[2];
    D.pqslfarbe3_gc = R.pqslfarbe_gc[3];
    D.pqslfarbe4_gc = R.pqslfarbe_gc[4];
    D.pqslfarbe5_gc = R.pqslfarbe_gc[5];
    D.StatGearbeitetPanel_gc = R.StatGearbeitetPanel_gc;
    ctrl.FreigebenDatenRec(R);
}

void TStatControlRechtsCtrl::QSLFarbenClick(TObject*) {
    SpeichereRechts(true);
    ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartQSLrs);
    // The dialog may have changed the QSL kinds, their colours and marks: the chart settings are
    // read again before the panel shows them.
    LadeDiagrammRec();
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    TStatRechtsDiagrammRec& D = RechtsRec.Diagramm;
    r->UpdateElement(&D.pqslfarbe1_gc);
    TColor* farben[4] = {&D.pqslfarbe2_gc, &D.pqslfarbe3_gc, &D.pqslfarbe4_gc, &D.pqslfarbe5_gc};
    const Integer ids[4] = {IDRec.ID_Farbfeld_QSL2, IDRec.ID_Farbfeld_QSL3, IDRec.ID_Farbfeld_QSL4, IDRec.ID_Farbfeld_QSL5};
    for (Integer k = 2; k <= 5; ++k) {
        const bool da = !Setups().getQSL()->QSLart[static_cast<size_t>(k)].empty();
        r->VisibleElement(farben[k - 2], da);
        r->VisibleElementByID(ids[k - 2], da, true);
        r->UpdateElement(farben[k - 2]);
        r->ChangeCaption(ids[k - 2], FarbCaption(k), true);
    }
    r->UpdateElement(&D.StatGearbeitetPanel_gc);
    if (auto* w = dynamic_cast<TStatistiken*>(RechtsOwner); w && w->statcontrolDiagramm) w->statcontrolDiagramm->DiagrammeReset();
}

void TStatControlRechtsCtrl::ListeAktualisierenClick(TObject*) {
    EigListeNeuaufbauen = true;
    SpeichereRechtsKomplett();
}

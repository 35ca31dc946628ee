/*
 * Builds the settings panel of the statistics table, in which the user chooses the modes, bands
 * and QSO values it shows, the QSL colours and a few display options. Two stores lie behind it:
 * the show/hide flags belong to the current logbook and are written as soon as a check list
 * changes, while colours and display options pass through RechtsRec and reach the program settings
 * in SpeichereRechts. EinstellungenRechts has to run first, since it fills RechtsRec and notes in
 * IDRec the element numbers through which the other methods find their lists, links and chapter
 * captions. The lists are described by tables of getter and setter pointers, so reading, showing
 * and storing walk the same entries.
 */
#include "entry/settings/stat_tabelle_rechts.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_form.h"

namespace {

String T(const char16_t* s) { return Uebersetze(s); }
constexpr auto kWo = eRechtsCtrlEinstellungenMitte;

using Lies = bool (TdbProjectBase::*)() const;
using Setze = void (TdbProjectBase::*)(bool);

// The current logbook, or nullptr without a project list. It is asked anew in each method and not
// kept, so a panel that stays open follows a change of logbook; callers have to expect nullptr.
TdbProject* Logbuch() { return oProjecte ? Projecte().getAktProject() : nullptr; }

// One show/hide flag of the logbook, reached through its getter and setter. The flags normally
// mean "hidden", so false is the shown state; gezeigtWennGesetzt turns that round for single
// entries.
struct TFlag {
    const char16_t* text;  // translated for the list, except the mode group names of the program
    Lies lies;
    Setze setze;
    bool gezeigtWennGesetzt = false;  // 1,2 cm and 0,6 cm store "shown"
};

// The 13 mode groups in list order (the six group names of the program come from its mode table).
std::vector<std::pair<String, TFlag>> Gruppen() {
    // The text member stays nullptr here because some names are only known at run time; the name
    // travels as the first half of the pair. gezeigtWennGesetzt stays false for these groups,
    // which is why their users simply negate the getter.
    auto m = [](const String& n, Lies l, Setze s) { return std::pair<String, TFlag>{n, TFlag{nullptr, l, s}}; };
    const bool modi = oModi != nullptr;
    // The name is also the key of the check list item: RechtsAnpassen looks the items up by the
    // names this function returns then, so they must equal those the list was filled with. The
    // plain literals stand in while there is no mode table.
    return {m(T(u"CW"), &TdbProjectBase::stabncw, &TdbProjectBase::setStabncw),
            m(T(u"SSB"), &TdbProjectBase::stabnssb, &TdbProjectBase::setStabnssb),
            m(T(u"AM"), &TdbProjectBase::stabnam, &TdbProjectBase::setStabnam),
            m(T(u"FM"), &TdbProjectBase::stabnfm, &TdbProjectBase::setStabnfm),
            m(modi ? Modi().getModeRTTY() : u"RTTY", &TdbProjectBase::stabnrtty, &TdbProjectBase::setStabnrtty),
            m(modi ? Modi().getModeAMTOR() : u"AMTOR", &TdbProjectBase::stabnamtor, &TdbProjectBase::setStabnamtor),
            m(modi ? Modi().getModePactor() : u"PACTOR", &TdbProjectBase::stabnpactor, &TdbProjectBase::setStabnpactor),
            m(modi ? Modi().getModeFAX() : u"FAX", &TdbProjectBase::stabnfax, &TdbProjectBase::setStabnfax),
            m(modi ? Modi().getModeATV() : u"ATV", &TdbProjectBase::stabnatv, &TdbProjectBase::setStabnatv),
            m(modi ? Modi().getModeSSTV() : u"SSTV", &TdbProjectBase::stabnsstv, &TdbProjectBase::setStabnsstv),
            m(T(u"sonstige"), &TdbProjectBase::stabnsonstige, &TdbProjectBase::setStabnsonstige),
            m(T(u"PSK"), &TdbProjectBase::stabnpsk, &TdbProjectBase::setStabnpsk),
            m(T(u"PACKET"), &TdbProjectBase::stabnpacket, &TdbProjectBase::setStabnpacket)};
}

// The 25 bands in list order; the summary reads them backwards.
const std::vector<TFlag>& Baender25() {
    // The texts are stored untranslated, because the table is built once and kept; the check list
    // translates them at each use. EingestelltBaender compares the raw texts "33 cm" and "1,25m"
    // (the latter without a blank), so a changed spelling here must be changed there too.
    static const std::vector<TFlag> b = {
        {u"2189 m", &TdbProjectBase::stabn2189m, &TdbProjectBase::setStabn2189m},
        {u"630 m", &TdbProjectBase::stabn630m, &TdbProjectBase::setStabn630m},
        {u"160 m", &TdbProjectBase::stabn160m, &TdbProjectBase::setStabn160m},
        {u"80 m", &TdbProjectBase::stabn80m, &TdbProjectBase::setStabn80m},
        {u"60 m", &TdbProjectBase::stabn60m, &TdbProjectBase::setStabn60m},
        {u"40 m", &TdbProjectBase::stabn40m, &TdbProjectBase::setStabn40m},
        {u"30 m", &TdbProjectBase::stabn30m, &TdbProjectBase::setStabn30m},
        {u"20 m", &TdbProjectBase::stabn20m, &TdbProjectBase::setStabn20m},
        {u"17 m", &TdbProjectBase::stabn17m, &TdbProjectBase::setStabn17m},
        {u"15 m", &TdbProjectBase::stabn15m, &TdbProjectBase::setStabn15m},
        {u"12 m", &TdbProjectBase::stabn12m, &TdbProjectBase::setStabn12m},
        {u"10 m", &TdbProjectBase::stabn10m, &TdbProjectBase::setStabn10m},
        {u"6 m", &TdbProjectBase::stabn6m, &TdbProjectBase::setStabn6m},
        {u"4 m", &TdbProjectBase::stabn4m, &TdbProjectBase::setStabn4m},
        {u"2 m", &TdbProjectBase::stabn2m, &TdbProjectBase::setStabn2m},
        {u"1,25m", &TdbProjectBase::stabn1p25m, &TdbProjectBase::setStabn1p25m},
        {u"70 cm", &TdbProjectBase::stabn70c_, &TdbProjectBase::setStabn70c_},
        {u"33 cm", &TdbProjectBase::stabn33c, &TdbProjectBase::setStabn33c},
        {u"23 cm", &TdbProjectBase::stabn23c, &TdbProjectBase::setStabn23c},
        {u"13 cm", &TdbProjectBase::stabn13c, &TdbProjectBase::setStabn13c},
        {u"9 cm", &TdbProjectBase::stabn9c, &TdbProjectBase::setStabn9c},
        {u"6 cm", &TdbProjectBase::stabn6c, &TdbProjectBase::setStabn6c},
        {u"3 cm", &TdbProjectBase::stabn3c, &TdbProjectBase::setStabn3c},
        {u"1,2 cm", &TdbProjectBase::_stab1p2c, &TdbProjectBase::set_stab1p2c, true},
        {u"0,6 cm", &TdbProjectBase::stab0p6c, &TdbProjectBase::setStab0p6c, true},
    };
    return b;
}

// A QSO value with its flag. The caption is both the visible text and the key by which
// RechtsAnpassen finds the item again.
struct TWert {
    String caption;
    Lies lies;
    Setze setze;
};

// The QSO values on offer: six in a contest, otherwise twelve fixed ones followed by those of the
// ten additional fields that are switched visible. The result is built anew at each call, because
// names and visibility of the additional fields come from the program settings.
std::vector<TWert> WerteVon(bool contest) {
    if (contest)
        return {{T(u"Call"), &TdbProjectBase::stabncall, &TdbProjectBase::setStabncall},
                {T(u"DXCC"), &TdbProjectBase::stabndxcc, &TdbProjectBase::setStabndxcc},
                {T(u"Locator"), &TdbProjectBase::stabnloc, &TdbProjectBase::setStabnloc},
                {T(u"CQ"), &TdbProjectBase::stabncq, &TdbProjectBase::setStabncq},
                {T(u"IOTA"), &TdbProjectBase::stabniota, &TdbProjectBase::setStabniota},
                {T(u"DOK"), &TdbProjectBase::stabnDOK, &TdbProjectBase::setStabnDOK}};
    std::vector<TWert> w = {{T(u"Call"), &TdbProjectBase::stabncall, &TdbProjectBase::setStabncall},
                            {T(u"DXCC"), &TdbProjectBase::stabndxcc, &TdbProjectBase::setStabndxcc},
                            {T(u"Locator"), &TdbProjectBase::stabnloc, &TdbProjectBase::setStabnloc},
                            {T(u"WAE"), &TdbProjectBase::stabnwae, &TdbProjectBase::setStabnwae},
                            {T(u"CQ"), &TdbProjectBase::stabncq, &TdbProjectBase::setStabncq},
                            {T(u"IOTA"), &TdbProjectBase::stabniota, &TdbProjectBase::setStabniota},
                            {T(u"DOK"), &TdbProjectBase::stabnDOK, &TdbProjectBase::setStabnDOK},
                            {T(u"US-Staat"), &TdbProjectBase::stabnstate, &TdbProjectBase::setStabnstate},
                            {T(u"Special"), &TdbProjectBase::stabnspecial, &TdbProjectBase::setStabnspecial},
                            {T(u"LDK"), &TdbProjectBase::stabnLDK, &TdbProjectBase::setStabnLDK},
                            {T(u"ITU"), &TdbProjectBase::stabnITU, &TdbProjectBase::setStabnITU},
                            {T(u"US-County"), &TdbProjectBase::stabnCounty, &TdbProjectBase::setStabnCounty}};
    // Getter and setter of the ten additional fields, in two arrays that must keep the same order.
    // They count from 0, whereas the settings count the fields from 1.
    static const Lies log[10] = {&TdbProjectBase::stabnLog1, &TdbProjectBase::stabnLog2, &TdbProjectBase::stabnLog3,
                                 &TdbProjectBase::stabnLog4, &TdbProjectBase::stabnLog5, &TdbProjectBase::stabnLog6,
                                 &TdbProjectBase::stabnLog7, &TdbProjectBase::stabnLog8, &TdbProjectBase::stabnLog9,
                                 &TdbProjectBase::stabnLog10};
    static const Setze logS[10] = {&TdbProjectBase::setStabnLog1, &TdbProjectBase::setStabnLog2,
                                   &TdbProjectBase::setStabnLog3, &TdbProjectBase::setStabnLog4,
                                   &TdbProjectBase::setStabnLog5, &TdbProjectBase::setStabnLog6,
                                   &TdbProjectBase::setStabnLog7, &TdbProjectBase::setStabnLog8,
                                   &TdbProjectBase::setStabnLog9, &TdbProjectBase::setStabnLog10};
    if (oSetups)
        for (size_t i = 1; i <= 10; ++i) {
            // Field i belongs to entry i - 1 of the two arrays: field 1 uses stabnLog1 at index 0,
            // field 10 uses stabnLog10 at index 9. Its caption is the name from the settings and
            // is not translated.
            const ToSetupZusatzfelderRec& z = Setups().getZusatzfelder()->L[i];
            if (z.vis) w.push_back({z.Name, log[i - 1], logS[i - 1]});
        }
    return w;
}

// Whether an entry is shown: the stored flag is compared with the value that means "shown" for it.
// For 20 m that is false, so a cleared flag shows the band; for 1,2 cm it is true, so a set flag
// does. Without a logbook nothing counts as shown.
bool Gezeigt(TdbProject* p, const TFlag& f) { return p && ((p->*f.lies)() == f.gezeigtWennGesetzt); }

}  // namespace

TStatTabelleControlRechtsCtrl::TStatTabelleControlRechtsCtrl(TqkForm* owner, bool InUnterEbene, bool contest,
                                                             bool hinweis, std::function<void()> aktualisieren)
    : TControlRechtsCtrlCustom(owner, eFarbNrStatistik, InUnterEbene),
      StatTabRechtsAktualisierenproc(std::move(aktualisieren)),
      voncontest(contest),
      clusterhinweis(hinweis) {}

// The QSO values with their tick for the check list. The stored flags mean "hidden" and are
// negated; without a logbook the captions still come, all without a tick.
std::vector<std::pair<String, bool>> TStatTabelleControlRechtsCtrl::Werte() const {
    TdbProject* p = Logbuch();
    std::vector<std::pair<String, bool>> r;
    for (const TWert& w : WerteVon(voncontest)) r.push_back({w.caption, p && !(p->*w.lies)()});
    return r;
}

// The summary of the modes under the chapter heading. It follows the listing the logbook has
// switched on: either the names in its 30 single mode slots, or the mode groups that are not
// hidden.
String TStatTabelleControlRechtsCtrl::EingestelltModi() const {
    TdbProject* p = Logbuch();
    String s;
    if (!p) return s;
    if (p->stabeinzelmodizeigen()) {
        // Empty slots may lie between used ones, since RechtsAnpassen stores a mode at its list
        // position. The loop therefore has to look at all 30 and must not stop at the first empty
        // one.
        for (Integer i = 1; i <= 30; ++i)
            if (!p->getStabEinzelModi(i).empty()) TRechtsCtrlBasis::AddEingestellt(s, p->getStabEinzelModi(i), true);
    } else {
        const auto g = Gruppen();
        // "alle" stands for the whole list only if none of the 13 groups is hidden; a single
        // hidden group is enough to have the shown ones named one by one.
        bool alle = true;
        for (const auto& [n, f] : g) alle = alle && !(p->*f.lies)();
        if (alle) {
            TRechtsCtrlBasis::AddEingestellt(s, T(u"alle"), true);
        } else {
            for (const auto& [n, f] : g)
                if (!(p->*f.lies)()) TRechtsCtrlBasis::AddEingestellt(s, n, true);
        }
    }
    TRechtsCtrlBasis::EndEingestellt(s);
    return s;
}

// The summary of the bands, from the end of the table to its start, so 6 m comes before 10 m. It
// first builds a list such as "6 m","10 m", with quotes and commas, which the band table then
// shortens.
String TStatTabelleControlRechtsCtrl::EingestelltBaender() const {
    TdbProject* p = Logbuch();
    String liste;
    const auto& b = Baender25();
    for (auto it = b.rbegin(); it != b.rend(); ++it) {
        const String n = it->text;
        // These two bands enter the summary only when the band table includes them; without a band
        // table they are left out as well. This concerns the summary alone: the check list offers
        // both in any case and their stored flags are not touched.
        if ((n == u"33 cm" && !(oBaender && Baender().Mitband(Char(120)))) ||
            (n == u"1,25m" && !(oBaender && Baender().Mitband(Char(121)))))
            continue;
        if (!Gezeigt(p, *it)) continue;
        if (!liste.empty()) liste += u",";
        liste += u"\"" + n + u"\"";
    }
    if (oBaender) liste = Baender().VerkuerzeBandliste(liste, true);
    // The cut comes after the shortening, so that only a list still too long loses its end. The
    // text is then 33 characters long: 30 of the list and three dots.
    if (liste.size() > 30) liste = liste.substr(0, 30) + u"...";
    String s;
    TRechtsCtrlBasis::AddEingestellt(s, liste, true);
    TRechtsCtrlBasis::EndEingestellt(s);
    return s;
}

// The summary of the QSO values, in an order of its own: the list order Call, DXCC, Locator, WAE,
// CQ, IOTA, DOK becomes Call, DXCC, Locator, CQ, IOTA, DOK, WAE. In a contest the six leading
// values are the whole list and nothing follows them.
String TStatTabelleControlRechtsCtrl::EingestelltWerte() const {
    TdbProject* p = Logbuch();
    String s;
    if (!p) return s;
    std::vector<TWert> alle = WerteVon(voncontest);
    // Call, DXCC, Locator, CQ, IOTA, DOK first, then the others in list order.
    static const char16_t* zuerst[] = {u"Call", u"DXCC", u"Locator", u"CQ", u"IOTA", u"DOK"};
    // Holds pointers into `alle`, which must therefore not grow or be reordered from here on.
    std::vector<const TWert*> folge;
    for (const char16_t* z : zuerst)
        for (const TWert& w : alle)
            if (w.caption == T(z)) folge.push_back(&w);
    // Appends what the first pass did not take. The comparison is by address and not by caption,
    // so each entry of `alle` is appended on its own account even if two have the same name.
    for (const TWert& w : alle) {
        bool drin = false;
        for (const TWert* f : folge) drin = drin || f == &w;
        if (!drin) folge.push_back(&w);
    }
    for (const TWert* w : folge)
        if (!(p->*(w->lies))()) TRechtsCtrlBasis::AddEingestellt(s, w->caption, true);
    TRechtsCtrlBasis::EndEingestellt(s);
    return s;
}

// The caption of a colour field. Kind 1 is the paper card with a fixed text; the others take their
// name from the QSL settings, so a kind named "Bureau" gives "Bureau bestätigt", quotes included.
// `art` is used directly as index and has to be one of the kinds 1 to 5.
String TStatTabelleControlRechtsCtrl::FarbCaption(Integer art) const {
    if (art == 1) return u"\"QSL-Karte bestätigt\"";
    const String n = oSetups ? Setups().getQSL()->QSLart[static_cast<size_t>(art)] : String();
    return u"\"" + n + u" bestätigt\"";
}

// Fills the mode list with single modes or mode groups, as the logbook's switch says. With `neu`
// the check list is created first, during the building of the panel; otherwise the existing one is
// emptied and refilled after a change of listing. The switch must be set in the logbook before the
// call.
void TStatTabelleControlRechtsCtrl::FuelleModiListe(bool neu) {
    TRechtsCtrlBasis* r = Rechts();
    TdbProject* p = Logbuch();
    if (!r || !p) return;
    TStatTabRechtsRec& R = RechtsRec;
    const TNotifyEvent anpassen = [this](TObject* o) { RechtsAnpassen(o); };
    if (neu) {
        r->AddStdCheckListBox(String(), &R.varstatmodi_s, anpassen, 2, kWo);
        IDRec.ID_ChecklistBox_StatModi = r->GetLastID();
    } else {
        R.varstatmodi_s.clear();
        r->ChangeEintraege(&R.varstatmodi_s, String(), true);
    }
    const bool einzeln = p->stabeinzelmodizeigen();
    if (einzeln) {
        // CW, SSB and FM are always to be offered, even if the list of single modes does not have
        // them yet. They are added to the mode table itself, so the check beforehand keeps a
        // further call from adding them twice.
        for (const char16_t* m : {u"CW", u"SSB", u"FM"}) {
            bool da = false;
            for (Integer i = 0; i < Modi().AnzEinzelModiAlt(); ++i) da = da || Modi().GetEinzelModiAlt(i) == m;
            if (!da) Modi().AddEinzelModiAlt(m);
        }
        for (Integer i = 0; i < Modi().AnzEinzelModiAlt(); ++i) {
            const String n = Modi().GetEinzelModiAlt(i);
            bool an = false;
            // A mode is ticked if its name stands in any of the 30 slots; the position does not
            // matter, so a choice survives a changed order of the mode list. The test for an empty
            // name is needed because unused slots are empty too and would match.
            for (Integer k = 1; k <= 30; ++k) an = an || (!n.empty() && p->getStabEinzelModi(k) == n);
            r->AddStdCheckListBoxItem(IDRec.ID_ChecklistBox_StatModi, n, an, true, true);
        }
    } else {
        for (const auto& [n, f] : Gruppen())
            r->AddStdCheckListBoxItem(IDRec.ID_ChecklistBox_StatModi, n, !(p->*f.lies)(), true, true);
    }
    // Only the link to the other listing is visible. While the panel is being built these links do
    // not exist yet, so EinstellungenRechts sets their first visibility itself.
    if (!neu) {
        r->UpdateElement(&R.varstatmodi_s);
        r->VisibleElementByID(IDRec.ID_Schalter_Modegruppen, einzeln, true);
        r->VisibleElementByID(IDRec.ID_Schalter_Einzelmodi, !einzeln, true);
    }
}

// Builds the panel from top to bottom: the settings are copied into RechtsRec, then the chapters
// are added in display order. GetLastID and SetLastAddVisible refer to the element added last, so
// each such call has to stay directly behind its Add call; an element put between them would
// receive the wrong number or visibility.
void TStatTabelleControlRechtsCtrl::EinstellungenRechts() {
    IDRec = TStatTabRechtsIDRec{};
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    DatenInitialisiert = true;
    Spur(u"EinstellungenRechts", u" in");
    TdbProject* p = Logbuch();
    TStatTabRechtsRec& R = RechtsRec;
    const ToSetupQSL& q = *Setups().getQSL();
    // The colour fields are bound to these members by address, and QSLBezeichnungenAendernClick
    // later addresses them by the same pointers. RechtsRec must therefore stay in place as long as
    // the panel lives.
    TColor* farben[5] = {&R.pqslfarbe1_gc, &R.pqslfarbe2_gc, &R.pqslfarbe3_gc, &R.pqslfarbe4_gc, &R.pqslfarbe5_gc};
    for (size_t i = 1; i <= 5; ++i) *farben[i - 1] = q.QSLfarbe_gc[i];
    // The _sik members keep the value as it was loaded; SpeichereRechts compares against them to
    // see whether there is something to write.
    R.StatGearbeitetPanel_gc = R.StatGearbeitetPanel_sik = Setups().FarbeStatEmpfang_gc;
    R.StatTabelleSchriftAnpassen_b = R.StatTabelleSchriftAnpassen_sik = Setups().getStatistik()->StatTabelleSchriftAnpassen;
    // The check box asks the opposite of the setting: ticked means tabs only with a matching
    // value, the setting means tabs at all times. SpeichereRechts negates it back.
    R.nReiterImmer_b = !Setups().getStatistik()->ReiterImmer;

    const TNotifyEvent anpassen = [this](TObject* o) { RechtsAnpassen(o); };
    // An empty handler for elements that need no reaction of their own. The colour fields use it
    // too: their values are taken from the form when SpeichereRechts runs.
    const TNotifyEvent kein;
    if (!inunterebene) {
        r->SetFarbNr(eFarbNrStatistik);
        r->SetModulIndex(eHauptModul_Statistik);
        r->SetExpertenModusVisible(true);
        r->AddStdHeader(T(u"Einstellungen Statistik-Tabelle"), T(u"Statistik-Einstellungen"));
    }
    if (clusterhinweis) {
        r->AddStdAbsatz(true, kWo);
        r->AddStdAnmerkung(T(u"Besonderheiten im QSO-Eingabefenster: Anzeige der Statistik erfolgt für aktuellen "
                             u"DX-Alarm-Eintrag, wenn die DX-Alarm-Liste den Focus hat oder die QSO-Eingabefelder leer "
                             u"sind."),
                           kWo);
        r->AddStdAnmerkung(T(u"Die Einstellungen für die DX-Alarm-Statistikanzeige erfolgen in der Hauptgruppe "
                             u"\"DX-Alarm-Einstellungen\""),
                           kWo);
    }
    String modiNote = T(u"Aktiviere nur die notwendigen Modi, damit die Statistik-Tabelle übersichtlich bleibt");
    if (voncontest) modiNote += u"\r\n" + T(u"Im Contest werden nur die dort erlaubten Modi berücksichtigt.");
    r->AddStdKapitelEx(T(u"Modi"), modiNote, EingestelltModi(), true, eRechtsCtrlFeldtypNone, String(), nullptr,
                       String(), nullptr, kein, kWo, false);
    IDRec.ID_KapitelBtn_ModiStat = r->GetLastID();
    FuelleModiListe(true);
    const bool einzeln = p && p->stabeinzelmodizeigen();
    r->AddStdInternLink(T(u"Modegruppen auflisten"), [this](TObject* o) { ModegruppenAuflistenClick(o); }, u"rechts",
                        kWo);
    IDRec.ID_Schalter_Modegruppen = r->GetLastID();
    r->SetLastAddVisible(einzeln);
    r->AddStdInternLink(T(u"Einzelmodi auflisten"), [this](TObject* o) { EinzelmodiAuflistenClick(o); }, u"rechts",
                        kWo);
    IDRec.ID_Schalter_Einzelmodi = r->GetLastID();
    r->SetLastAddVisible(!einzeln);

    r->AddStdKapitelEx(T(u"Bänder"),
                       T(u"Aktiviere nur die notwendigen Bänder, damit die Statistik-Tabelle übersichtlich bleibt"),
                       EingestelltBaender(), true, eRechtsCtrlFeldtypNone, String(), nullptr, String(), nullptr, kein,
                       kWo, false);
    IDRec.ID_KapitelBtn_BaenderStat = r->GetLastID();
    r->AddStdCheckListBox(String(), &R.varstatbaender_s, anpassen, 4, kWo);
    IDRec.ID_ChecklistBox_StatBaender = r->GetLastID();
    // The translated text is the item's key, so RechtsAnpassen has to ask with the same T(b.text).
    // All 25 bands are offered, independent of the contest and of the band table.
    for (const TFlag& b : Baender25())
        r->AddStdCheckListBoxItem(IDRec.ID_ChecklistBox_StatBaender, T(b.text), Gezeigt(p, b), true, true);
    if (voncontest) r->AddStdBedeutend(T(u"Im Contest werden nur die dort erlaubten Bänder berücksichtigt."), kWo);

    r->AddStdKapitelEx(T(u"QSO-Werte"), T(u"Für welche QSO-Werte soll die Statistik angezeigt werden?"),
                       EingestelltWerte(), true, eRechtsCtrlFeldtypNone, String(), nullptr, String(), nullptr, kein,
                       kWo, false);
    IDRec.ID_KapitelBtn_WerteStat = r->GetLastID();
    r->AddStdCheckListBox(String(), &R.varstatarten_s, anpassen, 2, kWo);
    IDRec.ID_ChecklistBox_StatArten = r->GetLastID();
    for (const auto& [c, an] : Werte()) r->AddStdCheckListBoxItem(IDRec.ID_ChecklistBox_StatArten, c, an, true, true);
    // This box is bound to a variable for which RechtsAnpassen has no branch. A click only carries
    // its value into RechtsRec; the setting itself is written by SpeichereRechts.
    r->AddStdCheckbox(T(u"Anzeige der Reiter nur, wenn der aktuelle Statistikeintrag einen passenden Wert enthält."),
                      &R.nReiterImmer_b, anpassen, false, kWo, 0);

    r->AddStdKapitelEx(T(u"Farben"),
                       T(u"Die folgenden Einstellungen wirken sich auch auf die Farben in den Statistikdiagrammen aus:"),
                       T(u"für verschiedene QSL-Bestätigungen"), true, eRechtsCtrlFeldtypNone, String(), nullptr,
                       String(), nullptr, kein, kWo, false);
    IDRec.ID_KapitelBtn_FarbenStat = r->GetLastID();
    Integer* ids[5] = {&IDRec.ID_Farbfeld_QSL1, &IDRec.ID_Farbfeld_QSL2, &IDRec.ID_Farbfeld_QSL3,
                       &IDRec.ID_Farbfeld_QSL4, &IDRec.ID_Farbfeld_QSL5};
    // All five colour fields are created, even those without a name, and kinds 2 to 5 are merely
    // hidden while unnamed. That way QSLBezeichnungenAendernClick can show a field by its number
    // once its kind has been named.
    for (Integer k = 1; k <= 5; ++k) {
        r->AddStdFarbfeld(FarbCaption(k), farben[k - 1], kein, kWo);
        *ids[k - 1] = r->GetLastID();
        if (k > 1) r->SetLastAddVisible(!q.QSLart[static_cast<size_t>(k)].empty());
    }
    r->AddStdFarbfeld(u"\"QSO gearbeitet\"", &R.StatGearbeitetPanel_gc, kein, kWo);
    r->AddStdInternLink(u"alle QSL-Bezeichnungen und -Farben ändern",
                        [this](TObject* o) { QSLBezeichnungenAendernClick(o); }, u"rechts", kWo);
    r->AddStdLabel(u" ", kWo);
    r->AddStdAbsatz(true, kWo);
    r->AddStdCheckbox(T(u"Schriftgröße automatisch verkleinern, wenn der Platz im Statitikfenster nicht ausreicht."),
                      &R.StatTabelleSchriftAnpassen_b, anpassen, false, kWo, 0);
    const TNotifyEvent hilfe = [](TObject*) {
        if (Application) Application->HelpContext(300100005);
    };
    if (inunterebene) {
        r->AddStdSchalter(T(u"Programmhilfe zur Statistik-Tabelle"), hilfe, false, eRechtsCtrlHilfeUnten);
    } else {
        r->AddStdBedeutend(u"weitere Hilfe", eRechtsCtrlHilfeUnten);
        r->AddStdSchalter(T(u"Programmhilfe zum Thema"), hilfe, false, eRechtsCtrlHilfeUnten);
    }
    Spur(u"EinstellungenRechts", u" out");
}

// Takes over a change in the panel. The address of the variable bound to the sender tells which
// check list was changed, and only that group of flags is written to the logbook. With no sender
// or another element, the form is read into RechtsRec and nothing is stored here.
void TStatTabelleControlRechtsCtrl::RechtsAnpassen(TObject* Sender) {
    if (!AnpassenErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    TRechtsAnpassenLauf lauf(*this, KlassenName());
    TStatTabRechtsRec& R = RechtsRec;
    void* v = Sender ? r->GetVarPointer(dynamic_cast<TControl*>(Sender)) : nullptr;
    r->DatenAusForm();
    TdbProject* p = Logbuch();
    if (!p) return;
    if (v == &R.varstatarten_s) {
        for (const TWert& w : WerteVon(voncontest))
            (p->*w.setze)(!r->GetStdCheckListBoxItem(IDRec.ID_ChecklistBox_StatArten, w.caption));
        p->Change(eDBChangeStd, u"TStatTabelleControlRechtsCtrl");
        // The caption comes after the setters, because EingestelltWerte reads the flags from the
        // logbook and not from the form.
        r->ChangeCaption(IDRec.ID_KapitelBtn_WerteStat, EingestelltWerte(), true);
    } else if (v == &R.varstatbaender_s) {
        for (const TFlag& b : Baender25()) {
            // The tick is turned into the stored meaning, the reverse of Gezeigt: a ticked 20 m
            // stores false (not hidden), a ticked 1,2 cm stores true (shown).
            const bool an = r->GetStdCheckListBoxItem(IDRec.ID_ChecklistBox_StatBaender, T(b.text));
            (p->*b.setze)(b.gezeigtWennGesetzt ? an : !an);
        }
        p->Change(eDBChangeStd, u"TStatTabelleControlRechtsCtrl");
        r->ChangeCaption(IDRec.ID_KapitelBtn_BaenderStat, EingestelltBaender(), true);
    } else if (v == &R.varstatmodi_s) {
        if (p->stabeinzelmodizeigen()) {
            // All slots are emptied first, since the loop below writes ticked modes only and an
            // unticked one would otherwise keep its slot. Each mode goes to the slot of its list
            // position: with CW, SSB, FM in the list and CW and FM ticked, slots 1 and 3 are
            // filled and slot 2 stays empty.
            for (Integer i = 1; i <= 30; ++i) p->setStabEinzelModi(i, String());
            for (Integer i = 1; i <= 30; ++i) {
                const String n = i - 1 < Modi().AnzEinzelModiAlt() ? Modi().GetEinzelModiAlt(i - 1) : String();
                if (!n.empty() && r->GetStdCheckListBoxItem(IDRec.ID_ChecklistBox_StatModi, n)) p->setStabEinzelModi(i, n);
            }
        } else {
            for (const auto& [n, f] : Gruppen()) (p->*f.setze)(!r->GetStdCheckListBoxItem(IDRec.ID_ChecklistBox_StatModi, n));
        }
        p->Change(eDBChangeStd, u"TStatTabelleControlRechtsCtrl");
        r->ChangeCaption(IDRec.ID_KapitelBtn_ModiStat, EingestelltModi(), true);
    }
}

// Writes colours and display options from the panel into the program settings and then tells the
// owner to refresh. The logbook's mode, band and value flags are not handled here, RechtsAnpassen
// has already stored them.
void TStatTabelleControlRechtsCtrl::SpeichereRechts(bool onclose_oder_neuaufbau) {
    if (!SpeichernErlaubt()) return;
    (void)onclose_oder_neuaufbau;
    {
        // The lock lives in the inner block, so it is released before the refresh callback runs.
        TRechtsSperre sperre(Rechts());
        try {
            Rechts()->DatenAusForm();
            TStatTabRechtsRec& R = RechtsRec;
            // The settings are copied whole, changed and written back, so that members this panel
            // does not offer keep their present values.
            ToSetupQSL q = *Setups().getQSL();
            const TColor farben[5] = {R.pqslfarbe1_gc, R.pqslfarbe2_gc, R.pqslfarbe3_gc, R.pqslfarbe4_gc, R.pqslfarbe5_gc};
            for (size_t i = 1; i <= 5; ++i) q.QSLfarbe_gc[i] = farben[i - 1];
            *Setups().getQSL() = q;
            if (R.StatGearbeitetPanel_gc != R.StatGearbeitetPanel_sik) Setups().FarbeStatEmpfang_gc = R.StatGearbeitetPanel_gc;
            ToSetupStatistik s = *Setups().getStatistik();
            if (R.StatTabelleSchriftAnpassen_b != R.StatTabelleSchriftAnpassen_sik)
                s.StatTabelleSchriftAnpassen = R.StatTabelleSchriftAnpassen_b;
            s.ReiterImmer = !R.nReiterImmer_b;
            *Setups().getStatistik() = s;
        } catch (const Exception&) {
            // The store of one change is lost, the panel goes on; the protocol names it.
            ProtokolliereAusnahme(u"TStatTabelleControlRechtsCtrl.SpeichereRechts");
        }
    }
    // Runs after a failed store as well, since the exception is caught above. An empty callback is
    // allowed.
    if (StatTabRechtsAktualisierenproc) StatTabRechtsAktualisierenproc();
}

// Switches the mode list to mode groups. Panel values are stored first, then the switch is set,
// and only then is the list refilled, because FuelleModiListe reads the switch. The single mode
// slots are not touched, so that choice is there again on switching back.
void TStatTabelleControlRechtsCtrl::ModegruppenAuflistenClick(TObject*) {
    SpeichereRechts(false);
    if (TdbProject* p = Logbuch()) {
        p->setStabeinzelmodizeigen(false);
        p->Change(eDBChangeStd, u"TStatTabelleControlRechtsCtrl");
    }
    FuelleModiListe(false);
}

// The counterpart for single modes, with the same order of steps; the group flags remain as they
// are.
void TStatTabelleControlRechtsCtrl::EinzelmodiAuflistenClick(TObject*) {
    SpeichereRechts(false);
    if (TdbProject* p = Logbuch()) {
        p->setStabeinzelmodizeigen(true);
        p->Change(eDBChangeStd, u"TStatTabelleControlRechtsCtrl");
    }
    FuelleModiListe(false);
}

// Opens the program settings at the QSL page and then adapts the colour fields. The panel is
// stored beforehand, so that the settings shown there already hold the colours chosen here.
void TStatTabelleControlRechtsCtrl::QSLBezeichnungenAendernClick(TObject*) {
    SpeichereRechts(true);
    ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartQSLrs);
    // The panel is fetched only after the settings dialog and tested again, as it may no longer
    // exist by then.
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    TStatTabRechtsRec& R = RechtsRec;
    r->UpdateElement(&R.pqslfarbe1_gc);
    // Both arrays begin with kind 2, hence the index k - 2. Kind 1 is left out because its field
    // is visible at all times and its caption is fixed.
    TColor* farben[4] = {&R.pqslfarbe2_gc, &R.pqslfarbe3_gc, &R.pqslfarbe4_gc, &R.pqslfarbe5_gc};
    const Integer ids[4] = {IDRec.ID_Farbfeld_QSL2, IDRec.ID_Farbfeld_QSL3, IDRec.ID_Farbfeld_QSL4, IDRec.ID_Farbfeld_QSL5};
    for (Integer k = 2; k <= 5; ++k) {
        // A kind whose name was entered in the program settings appears with its new caption, one
        // whose name was removed disappears.
        const bool da = !Setups().getQSL()->QSLart[static_cast<size_t>(k)].empty();
        r->VisibleElement(farben[k - 2], da);
        r->VisibleElementByID(ids[k - 2], da, true);
        r->UpdateElement(farben[k - 2]);
        r->ChangeCaption(ids[k - 2], FarbCaption(k), true);
    }
    r->UpdateElement(&R.StatGearbeitetPanel_gc);
}

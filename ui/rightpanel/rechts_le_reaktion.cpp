// The QSO entry side panel: the change reaction, the delayed save and the action links.
#include "ui/rightpanel/rechts_le.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "storage/project/project_records.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/rightpanel/cluster_rolle.h"
#include "ui/rightpanel/geraete_rechts.h"
#include "ui/rightpanel/karten_rolle.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_intern.h"
#include "ui/widgets/qk_form.h"

namespace {

String T(const char16_t* s) { return Uebersetze(s); }

// Reagiere sends this one through the main window when the user turns down a layout change; the
// two below go out through MeldunganAlle from the link handlers.
constexpr UINT kWMReopenRechts = 33292;  // WM_APP + 524
constexpr UINT kWMLEVorgabewerte = 33293;
constexpr UINT kWMLEEingabefelder = 33294;

// Clears the timer reference when the owner form frees the timer first.
class TTimerWaechter : public TComponent {
public:
    // Takes the pointer by reference so that Notification can null the owner's own field. That
    // field must outlive this object, because the destructor reads it again.
    TTimerWaechter(TTimer*& t) : TComponent(nullptr), t_(t) {
        if (t_) t_->FreeNotification(this);
    }
    ~TTimerWaechter() override {
        // After the timer has gone first, t_ is already null, so no call reaches the freed object.
        if (t_) t_->RemoveFreeNotification(this);
    }
    void Notification(TComponent* c, TOperation op) override {
        TComponent::Notification(c, op);
        // The comparison with t_ filters out removals of other components, which must not clear
        // the timer reference.
        if (op == opRemove && c == t_) t_ = nullptr;
    }

private:
    TTimer*& t_;
};

}  // namespace

// The font group i (0 entry fields, 1 text, 2 buttons, 3 call and name) of the log defaults and
// of the entry settings.
TLogeingamControlRechtsCtrl::TLEFontGruppe TLogeingamControlRechtsCtrl::FontGruppe(TLogVorgabe& lv, int i) {
    // The result holds four pointers into lv and four into RechtsRec.LE, so it must not outlive
    // lv. Writing through the first four changes just the caller's copy; the logbook sees it once
    // the caller passes lv to setLogVorgabe.
    TLEEinstellungenCtrlRec& LE = RechtsRec.LE;
    switch (i) {
    case 0:
        return {&lv.fontEingName, &lv.fontEingsize, &lv.fontEingcolor, &lv.fontEingstyle,
                &LE.lSchriftEingabefelderfname_s, &LE.lSchriftEingabefelderfsizeWert_i,
                &LE.lSchriftEingabefelderfcolor_gc, &LE.lSchriftEingabefelderfstyle_f};
    case 1:
        return {&lv.fontTextName, &lv.fonttextsize, &lv.fonttextcolor, &lv.fonttextstyle, &LE.lSchriftTextfname_s,
                &LE.lSchriftTextfsizeWert_i, &LE.lSchriftTextfcolor_gc, &LE.lSchriftTextfstyle_f};
    case 2:
        return {&lv.fontSchName, &lv.fontSchsize, &lv.fontSchcolor, &lv.fontSchstyle, &LE.lSchriftSchalterfname_s,
                &LE.lSchriftSchalterfsizeWert_i, &LE.lSchriftSchalterfcolor_gc, &LE.lSchriftSchalterfstyle_f};
    // Index 3 lands here, and so does any other value outside 0 to 2.
    default:
        return {&lv.fontcnameName, &lv.fontcnamesize, &lv.fontcnamecolor, &lv.fontcnamestyle,
                &LE.lSchriftCallnamefname_s, &LE.lSchriftCallnamefsizeWert_i, &LE.lSchriftCallnamefcolor_gc,
                &LE.lSchriftCallnamefstyle_f};
    }
}

// --- update level

void TLogeingamControlRechtsCtrl::SetzeAktualisierungsstufe(const void* v) {
    // A control without a bound variable gives null and leaves the pending level as it is.
    if (!v) return;
    TLERechtsRec& R = RechtsRec;
    TLEEinstellungenCtrlRec& LE = R.LE;
    Byte stufe = 0;
    // Variables are recognised by their address, not by their value, so v must point into
    // RechtsRec itself; a pointer to a copy would match nothing and give level 0.
    const void* eins[] = {&LE.checklfdnr_b,    &R.eRSTscontest1_s, &R.eRSTscontestlfdnr_s, &R.eRSTscontest3_s,
                          &R.eRSTscontest4_s,  &LE.checkautoqsl_b, &LE.edldok_i,           &R.varweitere_s,
                          &R.varAktivieren_s,  &R.Reihenfolge_s,   &R.GrossKlein_i,        &R.AnzNachkomma_s,
                          &R.varDatum_s};
    const void* zwei[] = {&R.SchriftEingabefelder,     &R.SchriftText,          &R.SchriftSchalter,
                          &R.SchriftCallName,          &LE.panelFarbeFenster_gc, &R.EingabebereichColorWeiss_b,
                          &R.OptionenleisteZeigen_b,   &R.varOptionenleiste1_s, &R.varOptionenleiste2_s,
                          &LE.checkreiter_b,           &R.varschalter_s,        &R.nLE_EditAbstandGross_b,
                          &R.tabsfavoritenrechts_s,    &R.Fav.checktexthint_b,  &R.varSWL_s};
    for (const void* p : eins)
        if (p == v) stufe = 1;
    for (const void* p : zwei)
        if (p == v) stufe = 2;
    if (v == &R.varzusatzfenster_s || v == &R.varZweitermonitor_s) stufe = 3;
    if (v == &LE.rLELayout_i) stufe = 4;
    // The level only rises here, so several changes before one save end with the highest: a date
    // option (1), then a font (2), then another date option still leaves 2. Speichere sets it back
    // to 0.
    if (stufe > Aktualisierungsstufe) Aktualisierungsstufe = stufe;
}

// --- the change reaction

void TLogeingamControlRechtsCtrl::RechtsAnpassen(TObject* Sender) {
    if (!AnpassenErlaubt()) return;
    TRechtsCtrlBasis& r = *Rechts();
    TLERechtsRec& R = RechtsRec;
    // This object lives to the end of the function, so the reading, the reaction and the refresh
    // of the texts below all fall within its scope.
    TRechtsAnpassenLauf lauf(*this, KlassenName());
    // The form is read before the reaction, so that Reagiere works on the new state of the
    // controls and not on the values from before the click.
    r.DatenAusForm();
    RSTsZusammensetzen();
    FeldreihenfolgeAusListe();
    // The address of the variable bound to the sender is the key for everything that follows; a
    // null sender or one that is no control is passed on as null.
    void* vp = r.GetVarPointer(dynamic_cast<TControl*>(Sender));
    const String geklickt = Sender ? r.GetCaptionCheckListBoxItemChecked(Sender) : String();
    // Marks the setting as touched only when this very item was clicked. Speichere writes the
    // program-wide value under this mark, so a click on another item of the same list does not
    // cause it to be written.
    if (vp == &R.varDatum_s && geklickt == sc_cNullzeit) R.cnullzeit_geaendert = true;
    if (vp == &R.varweitere_s && geklickt == sc_cmitnull) R.cmitnull_geaendert = true;
    // Both stay set until a save has written the setting.
    if (vp == &R.AnzNachkomma_s) R.AnzNachkomma_geaendert = true;
    if (vp == &R.LE_FTasten_deaktivieren_b) R.LE_FTasten_Deaktivieren_geaendert = true;
    SetzeAktualisierungsstufe(vp);
    Reagiere(r, vp, Sender);
    auto* grid = dynamic_cast<TStringGrid*>(Sender);
    // The grid carries the tag one above the stored element id. The test for an id above 0 keeps a
    // panel without this grid from taking some other grid with tag 1 for it.
    if (grid && IDRec.ID_Editgrid_Vorgaben > 0 && grid->Tag() == IDRec.ID_Editgrid_Vorgaben + 1) {
        // The grid is recognised by its tag, not by a variable in the level lists, so its level 1
        // has to be set by hand.
        if (Aktualisierungsstufe < 1) Aktualisierungsstufe = 1;
        LiesVorgaben(r);
    }
    // Reagiere may have switched, enabled or renamed elements, so the form is read a second time
    // before the summary texts are built from the record.
    r.DatenAusForm();
    RSTsZusammensetzen();
    FeldreihenfolgeAusListe();
    AktualisiereTexte(r);
}

void TLogeingamControlRechtsCtrl::AktualisiereTexte(TRechtsCtrlBasis& r) {
    // The right-hand texts are computed from the record when this table is built, so the record
    // must be up to date before the call.
    const std::pair<Integer, String> texte[] = {
        {IDRec.ID_KapitelBtn_Vorgabewerte, EingestelltVorgabewerte()},
        {IDRec.ID_KapitelBtn_SWL, EingestelltSWL()},
        {IDRec.ID_KapitelBtn_Behalten, EingestelltBehalten()},
        {IDRec.ID_KapitelBtn_Aussehen, EingestelltAussehen()},
        {IDRec.ID_KapitelBtn_Aktivieren, EingestelltAktivieren()},
        {IDRec.ID_KapitelBtn_Reihenfolge, EingestelltReihenfolge()},
        {IDRec.ID_KapitelBtn_DatumUhrzeit, EingestelltDatumUhrzeit()},
        {IDRec.ID_KapitelBtn_WeitereFestlegungen, EingestelltWeitereFestlegungen()},
        {IDRec.ID_KapitelBtn_Monitore, EingestelltMonitore()},
        {IDRec.ID_Image_Fensteraufteilung, TextFensteraufteilung()},
        {IDRec.ID_Image_LELayout, TextLELayout()},
        {IDRec.ID_Image_Farben, TextFarben()},
    };
    // An id of 0 marks an element that has not been built; it is skipped.
    for (const auto& [id, s] : texte)
        if (id > 0) r.ChangeCaption(id, s, true);
    r.VisibleElementByID(IDRec.ID_Internlink_ZusatzfensterNeuOben, ZusatzfensterNeuSichtbar(true), true);
    r.VisibleElementByID(IDRec.ID_Internlink_ZusatzfensterNeuUnten, ZusatzfensterNeuSichtbar(false), true);
}

void TLogeingamControlRechtsCtrl::Reagiere(TRechtsCtrlBasis& r, void* vp, TObject* Sender) {
    // The early return also protects the picture comparison further down: with no bitmap built its
    // pointer is null and would otherwise equal a null vp.
    if (!vp) return;
    TLERechtsRec& R = RechtsRec;
    TLEEinstellungenCtrlRec& LE = R.LE;
    ILogEingabeRechts* f = Fenster();
    // The caption is taken once at the start, before a branch renames items, so later comparisons
    // still see the caption that was clicked. Without a sender it is empty and the either-or
    // switches below do nothing.
    const String geklickt = Sender ? r.GetCaptionCheckListBoxItemChecked(Sender) : String();
    auto lies = [&](Integer id, const String& cap, bool& wert) { r.GetStdCheckListBoxItemChecked(id, cap, wert); };
    auto ist = [&](Integer id, const String& cap) {
        // Starts as false, so the answer is false unless the list reports the item as ticked.
        bool w = false;
        r.GetStdCheckListBoxItemChecked(id, cap, w);
        return w;
    };
    auto setze = [&](Integer id, const String& cap, bool w) { r.UpdateStdCheckListBoxItemChecked(id, cap, w); };

    if (vp == &R.varBehalten_s) {
        const Integer id = IDRec.ID_Checklistbox_Behalten;
        lies(id, LE.checkrstsbehalten_s, LE.checkrstsbehalten_b);
        // BehaltenItems and sc_behalten are read with the same index and must keep the same order
        // and length; otherwise a tick would land in the flag of another item.
        for (size_t i = 0; i < BehaltenItems().size(); ++i) {
            const TLEListenItem& it = BehaltenItems()[i];
            // The condition is a pointer to a member of the record. None means the item applies at
            // all times; a false flag leaves the stored value untouched instead of asking the list
            // for it.
            if (it.bedingung && !(LE.*it.bedingung)) continue;
            lies(id, sc_behalten[i], LE.*it.wert);
        }
        for (int n = 0; n < kLEUserFelder; ++n)
            if (LE.L_v[n]) lies(id, LE.csL_s[n], LE.csL_b[n]);
    } else if (vp == &R.varAktivieren_s) {
        const Integer id = IDRec.ID_Checklistbox_Aktivieren;
        // The same index link holds here between DeaktivierenItems and sc_deaktivieren.
        // NurRSTDeaktivierenClick builds its digits in the order of this loop, followed by the
        // user fields.
        for (size_t i = 0; i < DeaktivierenItems().size(); ++i) {
            const TLEListenItem& it = DeaktivierenItems()[i];
            if (it.bedingung && !(LE.*it.bedingung)) continue;
            lies(id, sc_deaktivieren[i], LE.*it.wert);
        }
        for (int n = 0; n < kLEUserFelder; ++n)
            if (LE.L_v[n]) lies(id, LE.cl_s[n], LE.cl_b[n]);
    } else if (vp == &R.varOptionenleiste1_s) {
        const Integer id = IDRec.ID_Checklistbox_Optionenleiste1;
        lies(id, sc_checkoptionenleisteinfobereichunten, LE.checkoptionenleisteinfobereichunten_b);
        if (LE.checknoptionenleistesenkrecht_v) {
            lies(id, sc_checkoptionenleistesenkrecht, R.checkoptionenleistesenkrecht_b);
            lies(id, sc_checkoptionenleistewaagerecht, R.checkoptionenleistewaagerecht_b);
            // Vertical and horizontal exclude each other, and the clicked one decides. Ticking
            // vertical clears horizontal; unticking vertical ticks horizontal, so one of the two
            // remains chosen.
            if (geklickt == sc_checkoptionenleistesenkrecht) {
                R.checkoptionenleistewaagerecht_b = !R.checkoptionenleistesenkrecht_b;
                setze(id, sc_checkoptionenleistewaagerecht, R.checkoptionenleistewaagerecht_b);
            } else if (geklickt == sc_checkoptionenleistewaagerecht) {
                R.checkoptionenleistesenkrecht_b = !R.checkoptionenleistewaagerecht_b;
                setze(id, sc_checkoptionenleistesenkrecht, R.checkoptionenleistesenkrecht_b);
            }
        }
        if (LE.checkoptionenleistegruen_v) lies(id, sc_checkoptionenleistegruen, LE.checkoptionenleistegruen_b);
    } else if (vp == &R.varOptionenleiste2_s) {
        for (size_t i = 0; i < sc_checklistoptionenleiste.size(); ++i)
            lies(IDRec.ID_Checklistbox_Optionenleiste2, sc_checklistoptionenleiste[i], LE.checklistoptionenleiste_b[i]);
    } else if (vp == &R.varDatum_s) {
        const Integer id = IDRec.ID_Checklistbox_Datum;
        lies(id, sc_eVDatumAuto, LE.eVDatumAuto_b);
        lies(id, sc_eVZeitauto, LE.eVZeitauto_b);
        // Storing the time and the time at the call depend on the automatic time. With it off,
        // both flags become false in the record whatever the list shows, and their items are
        // disabled.
        LE.eVZeitSpeichern_b = ist(id, sc_eVZeitSpeichern) && LE.eVZeitauto_b;
        r.EnableChecklistboxElement(&R.varDatum_s, sc_eVZeitSpeichern, LE.eVZeitauto_b);
        LE.eVZeitCall_b = ist(id, sc_eVZeitCall) && LE.eVZeitauto_b;
        r.EnableChecklistboxElement(&R.varDatum_s, sc_eVZeitCall, LE.eVZeitauto_b);
        lies(id, sc_eVEndAuto, LE.eVEndAuto_b);
        // The end options follow the automatic end in the same way, so eVEndAuto_b has to be read
        // first.
        LE.eVEndEnd_b = ist(id, sc_eVEndEnd) && LE.eVEndAuto_b;
        R.cnullzeit_b = ist(id, sc_cNullzeit);
        r.EnableChecklistboxElement(&R.varDatum_s, sc_eVEndEnd, LE.eVEndAuto_b);
        // The caption is fetched once, so that reading the tick and enabling the item address the
        // same entry even though the offset text changes below.
        const String minuten = MinutenCaption();
        R.eVUTCOffset_b = ist(id, minuten) && LE.eVEndAuto_b;
        r.EnableChecklistboxElement(&R.varDatum_s, minuten, LE.eVEndAuto_b);
        const String& off = LE.eVUTCOffset_s;
        // Switching the offset on needs a usable number: an empty text, 0 or 99 becomes 1, while a
        // text such as 5 is kept. Switching it off clears the text.
        if (R.eVUTCOffset_b && (off.empty() || off == u"0" || off == u"99")) LE.eVUTCOffset_s = u"1";
        if (!R.eVUTCOffset_b) LE.eVUTCOffset_s.clear();
    } else if (vp == &R.varSWL_s) {
        lies(IDRec.ID_Checklistbox_SWL, sc_checkswl, LE.checkswl_b);
        lies(IDRec.ID_Checklistbox_SWL, sc_checkswleinfach, LE.checkswleinfach_b);
    } else if (vp == &R.varschalter_s) {
        const Integer id = IDRec.ID_Checklistbox_Schalter;
        // The old value is kept because the window's menu command may run only when the flag has
        // really changed, not on a click on another item of this list.
        bool alt = LE.checkbtnausblenden_b;
        lies(id, sc_checkbtnausblenden, LE.checkbtnausblenden_b);
        if (f && alt != LE.checkbtnausblenden_b) f->menSchalterausblendenClick();
        alt = LE.checkbtneinblenden_b;
        // Showing the buttons depends on hiding them. If both are on and hiding is unticked, this
        // flag falls to false as well, and the comparison below then triggers the second menu
        // command too.
        LE.checkbtneinblenden_b = ist(id, sc_checkbtneinblenden) && LE.checkbtnausblenden_b;
        r.EnableChecklistboxElement(&R.varschalter_s, sc_checkbtneinblenden, LE.checkbtnausblenden_b);
        if (f && alt != LE.checkbtneinblenden_b) f->menSchaltereinblendenClick();
        lies(id, sc_checkschalterklein, LE.checkschalterklein_b);
        lies(id, sc_LE_FontskalSchalter, R.LE_FontskalSchalter_b);
    } else if (vp == &R.varzusatzfenster_s) {
        const Integer id = IDRec.ID_Checklistbox_Zusatzfenster;
        lies(id, sc_Fenstereng, R.Fenstereng_b);
        lies(id, sc_Eingabeoben, R.eingabeoben_b);
        lies(id, sc_Eingabeunten, R.eingabeunten_b);
        // The two arrangement items have two wordings each, and the list shows the one that fits
        // the position of the entry pane. Both wordings are asked for, so the current one is found
        // either way.
        for (int k = 0; k < 2; ++k) {
            lies(id, sc_nebeneinander[k], R.nebeneinander_b);
            lies(id, sc_uebereinander[k], R.uebereinander_b);
        }
        // Top and bottom are an either-or pair as well: the clicked item decides and the other
        // takes the opposite value.
        if (geklickt == sc_Eingabeunten || geklickt == sc_Eingabeoben) {
            if (geklickt == sc_Eingabeunten) {
                R.eingabeoben_b = !R.eingabeunten_b;
                setze(id, sc_Eingabeoben, R.eingabeoben_b);
            } else {
                R.eingabeunten_b = !R.eingabeoben_b;
                setze(id, sc_Eingabeunten, R.eingabeunten_b);
            }
            // Wording 0 belongs to the entry pane at the top and wording 1 to the bottom. After a
            // click that puts it at the top, von is 1 and nach is 0, so the items change from
            // wording 1 to wording 0.
            const int von = R.eingabeoben_b ? 1 : 0, nach = R.eingabeoben_b ? 0 : 1;
            r.UpdateStdCheckListBoxItemCaption(id, sc_nebeneinander[von], sc_nebeneinander[nach]);
            r.UpdateStdCheckListBoxItemCaption(id, sc_uebereinander[von], sc_uebereinander[nach]);
        }
        // Side by side and stacked exclude each other. The loop looks for the clicked caption in
        // both wordings and writes to the partner of the same wording.
        for (int k = 0; k < 2; ++k) {
            if (geklickt == sc_uebereinander[k]) {
                R.nebeneinander_b = !R.uebereinander_b;
                setze(id, sc_nebeneinander[k], R.nebeneinander_b);
            } else if (geklickt == sc_nebeneinander[k]) {
                R.uebereinander_b = !R.nebeneinander_b;
                setze(id, sc_uebereinander[k], R.uebereinander_b);
            }
        }
    } else if (vp == &R.varZweitermonitor_s) {
        const Integer id = IDRec.ID_Checklistbox_ZweiterMonitor;
        lies(id, sc_externcluster, R.externcluster_b);
        lies(id, sc_externkarte, R.externkarte_b);
        lies(id, sc_externwebbrow, R.externwebbrow_b);
        lies(id, sc_externauto, R.externauto_b);
        lies(id, sc_externclusternichtschliessen, R.externclusternichtschliessen_b);
        const bool clusterOffen = DXCluster().FensterAktiv();
        // A window that is ticked but not open now turns the automatic opening on. If the external
        // map is ticked and KarteExternVorhanden is false, externauto_b becomes true. Without an
        // entry window the map and the browser are left out, while the cluster is still checked.
        if ((f && R.externkarte_b && R.externkarte_b != f->KarteExternVorhanden()) ||
            (R.externcluster_b && !clusterOffen) ||
            (f && R.externwebbrow_b && R.externwebbrow_b != f->WebbrowExternSichtbar()))
            R.externauto_b = true;
        // The list is written back, since the flag may have been set by the rule above and not by
        // the user.
        setze(id, sc_externauto, R.externauto_b);
    } else if (vp == &LE.checkautoqsl_b) {
        r.VisibleElementByID(IDRec.ID_Schalter_AutoQSL, LE.checkautoqsl_b, true);
    } else if (vp == &R.varweitere_s) {
        const Integer id = IDRec.ID_Checklistbox_Weitere;
        const std::pair<const String*, bool*> immer[] = {
            {&sc_checkabfrageloc, &LE.checkabfrageloc_b}, {&sc_checkautoselect, &LE.checkautoselect_b},
            {&sc_checklocinlog, &LE.checklocinlog_b},     {&sc_checklocinlogdl, &LE.checklocinlogdl_b},
            {&sc_checkenter, &LE.checkenter_b},           {&sc_checkmodeauto, &LE.checkmodeauto_b},
            {&sc_checkmode59, &LE.checkmode59_b},         {&sc_checkssbautoFT4, &LE.checkssbautoFT4_b},
            {&sc_checkssbauto, &LE.checkssbauto_b},       {&sc_checkplaus, &LE.checkplaus_b}};
        for (const auto& [cap, w] : immer) lies(id, *cap, *w);
        // The third value says whether the item applies at present; if it does not, its stored
        // flag keeps its value.
        const std::tuple<const String*, bool*, bool> bedingt[] = {
            {&sc_checkauffuellen, &LE.checkauffuellen_b, LE.checkauffuellen_v},
            {&sc_AnzeigeQSOsMitCallBeiEdit, &LE.AnzeigeQSOsMitCallBeiEdit_b, LE.AnzeigeQSOsMitCallBeiEdit_v},
            {&sc_checkusstate, &LE.checkusstate_b, LE.checkusstate_v},
            {&sc_checksortdxcc, &LE.checksortdxcc_b, LE.checksortdxcc_v},
            {&sc_checkfilter, &LE.checkfilter_b, LE.checkfilter_v},
            {&sc_checkqslinfo, &LE.checkqslinfo_b, LE.checkqslinfo_v}};
        for (const auto& [cap, w, v] : bedingt)
            if (v) lies(id, *cap, *w);
        lies(id, sc_cmitnull, R.cmitnull_b);
    } else if (vp == &LE.checklfdnr_b) {
        RSTsTeilen();
        for (String* s : {&R.eRSTscontest1_s, &R.eRSTscontestlfdnr_s, &R.eRSTscontest3_s, &R.eRSTscontest4_s})
            r.UpdateElement(s);
    } else if (vp == &R.SchriftEingabefelder || vp == &R.SchriftText || vp == &R.SchriftSchalter ||
               vp == &R.SchriftCallName) {
        // SchriftUebernehmen recognises the font group by the address of the text, so it must
        // receive the record's own string and not a copy.
        SchriftUebernehmen(*static_cast<String*>(vp));
        MaleFarben(nullptr);
    } else if (vp == &LE.panelFarbeFenster_gc || vp == &R.EingabebereichColorWeiss_b) {
        if (TdbProject* p = AktProject()) {
            // The whole defaults record is fetched, one field is changed and the record is written
            // back, so the other defaults of the logbook survive.
            TLogVorgabe lv = p->getLogVorgabe_();
            if (vp == &LE.panelFarbeFenster_gc)
                lv.LogEingColor = LE.panelFarbeFenster_gc;
            else
                lv.EingabebereichColorWeiss = R.EingabebereichColorWeiss_b;
            p->setLogVorgabe(lv);
        }
        MaleFarben(nullptr);
    } else if (vp == &R.OptionenleisteZeigen_b) {
        if (f) f->setOptionenleiste(R.OptionenleisteZeigen_b);
    } else if (vp == &R.nLE_EditAbstandGross_b) {
        // The stored splitter value is set to 0 for the standard, paper and XPress modes together,
        // not just for the one in use.
        if (TdbProject* p = AktProject())
            for (enumLELayoutMode m : {eLELayoutStd, eLELayoutPapier, eLELayoutXPress}) p->setsplitterobenunten_(0, m);
        MaleLELayout(nullptr);
    } else if (vp == &R.tabsfavoritenrechts_s) {
        // The choice must be taken over before the save, because the controller stores what stands
        // in R.Fav.
        FavoritenRechtsUebernehmen();
        if (QSOFelderFavoritenAuswahlCtrl) QSOFelderFavoritenAuswahlCtrl->SpeichereDatenRec(R.Fav, 1);
    } else if (vp == &R.Fav.checktexthint_b) {
        if (QSOFelderFavoritenAuswahlCtrl) QSOFelderFavoritenAuswahlCtrl->SpeichereDatenRec(R.Fav, 1);
        MaleLELayout(nullptr);
    } else if (vp == &LE.rLELayout_i) {
        // Layout 3 is the one that works with favourites. It shows their list, labels and buttons
        // and hides the field order and the field swap; any other layout does the reverse.
        const bool v = LE.rLELayout_i == 3;
        r.VisibleElement(&R.tabsfavoritenrechts_s, v);
        r.VisibleElement(&R.Fav.checktexthint_b, v);
        // One element is known only by its distance of two from the delete button. With the button
        // at 12 it is element 10; with the button at 2 or less the result is 0, so no negative id
        // arises.
        for (Integer id : {IDRec.ID_Label_FavBedeutend, IDRec.ID_Label_FavAnmerkung1, IDRec.ID_Label_FavAnmerkung2,
                           IDRec.ID_Schalter_FavLoeschen,
                           IDRec.ID_Schalter_FavLoeschen > 2 ? IDRec.ID_Schalter_FavLoeschen - 2 : 0,
                           IDRec.ID_Schalter_FavStandard})
            r.VisibleElementByID(id, v, true);
        // The element directly before the order chapter goes with it: id 30 gives 29, and an
        // unbuilt chapter gives 0.
        r.VisibleElementByID(IDRec.ID_KapitelBtn_Reihenfolge > 0 ? IDRec.ID_KapitelBtn_Reihenfolge - 1 : 0, !v, true);
        r.VisibleElementByID(IDRec.ID_Absatz_Feldtausch1, !v, true);
        r.VisibleElementByID(IDRec.ID_Absatz_Feldtausch2, !v, true);
        MaleLELayout(nullptr);
    } else if (vp == &R.varsonstige_s) {
        lies(IDRec.ID_Checklistbox_sonstige, sc_AnimFlagge, R.AnimFlagge_b);
    } else if (vp == R.BitmapFensteraufteilung.get()) {
        FensteraufteilungClick(Sender);
    } else if (vp == &R.GrundLayout_i) {
        // The question appears only when the choice differs from the mode the window is in, so
        // choosing the current layout again does nothing.
        if (f && R.GrundLayout_i != Integer(f->aktlbmode())) {
            if (Messages().qkJaNeinFrage(T(u"Layoutänderung"), T(u"Layout ändern?"),
                                         T(u"Für jedes Layout können viele der Einstellungen separat festgelegt "
                                           u"werden, so dass ein Layoutwechsel das Grundverhalten des Fensters passend "
                                           u"ändern kann."),
                                         true)) {
                // The range is checked before the cast, so a radio value outside 0 to 2 never
                // becomes a layout mode.
                if (R.GrundLayout_i >= 0 && R.GrundLayout_i <= 2)
                    f->menLayoutumschaltung(enumLELayoutMode(R.GrundLayout_i));
            } else {
                // The record still holds the refused choice at this point, so the main window is
                // asked to reopen the panel.
                ProgrammFkt().HauptwinPostMessage(kWMReopenRechts, 0, 0);
            }
        }
    }
}

// Splits a text of the form name, size, style, colour and writes the parts both into the log
// defaults and into the entry settings. The address of s names the font group, so the caller must
// pass one of the four record fields.
void TLogeingamControlRechtsCtrl::SchriftUebernehmen(const String& s) {
    ToStrings& st = Strings();
    // The name is cut to its first 50 characters before it goes into either record.
    String name = st.FindeWertCSV(1, s, true).substr(0, 50);
    Integer groesse = st.StrToInt_(st.FindeWertCSV(2, s, true));
    String stil = st.FindeWertCSV(3, s, true);
    TFontStyles fs = 0;
    // The style field is searched for the lower-case letters b, i and u in any order: bu gives
    // bold and underline, an empty field gives the plain style.
    if (stil.find(u'b') != String::npos) fs |= fsBold;
    if (stil.find(u'i') != String::npos) fs |= fsItalic;
    if (stil.find(u'u') != String::npos) fs |= fsUnderline;
    TColor farbe = TColor(st.StrToInt_(st.FindeWertCSV(4, s, true)));
    TdbProject* p = AktProject();
    // Without a logbook a local record takes the first half of the writes, so the group always has
    // valid targets; what remains then is the change in the entry settings.
    TLogVorgabe lv = p ? p->getLogVorgabe_() : TLogVorgabe{};
    TLERechtsRec& R = RechtsRec;
    // Compares addresses, not texts, because two groups may well hold the same font. An address
    // that is none of the first three counts as the call and name group.
    TLEFontGruppe g = FontGruppe(lv, &s == &R.SchriftEingabefelder ? 0
                                     : &s == &R.SchriftText        ? 1
                                     : &s == &R.SchriftSchalter    ? 2
                                                                   : 3);
    *g.name = std::string_view(StringToAnsi(name));
    *g.size = groesse;
    *g.color = farbe;
    *g.style = Byte(fs);
    *g.n = name;
    *g.g = groesse;
    *g.c = farbe;
    *g.f = fs;
    // Everything written through the group's log pointers sits in the local lv until this call.
    if (p) p->setLogVorgabe(lv);
}

void TLogeingamControlRechtsCtrl::LiesVorgaben(TRechtsCtrlBasis& r) {
    TLEEinstellungenCtrlRec& LE = RechtsRec.LE;
    const Integer id = IDRec.ID_Editgrid_Vorgaben;
    // In the XPress layout the sent reports and the remark are not read from the grid, so their
    // stored defaults keep their values.
    const bool xpress = LayoutModus() == eLELayoutXPress;
    r.GetStdEditgridItem(id, sc_VQRG1, LE.eVQRG1_s);
    r.GetStdEditgridItem(id, sc_VMode, LE.eVMode_s);
    if (!xpress && LE.eVRSTs_v) {
        r.GetStdEditgridItem(id, sc_VRSTs, LE.eVRSTs_s);
        r.GetStdEditgridItem(id, sc_VRSTsdigi, LE.eVRSTsdigi_s);
    }
    r.GetStdEditgridItem(id, sc_VRSTr, LE.eVRSTr_s);
    r.GetStdEditgridItem(id, sc_VRSTrdigi, LE.eVRSTrdigi_s);
    r.GetStdEditgridItem(id, sc_VQSLs, LE.eVQSLs_s);
    r.GetStdEditgridItem(id, sc_VQSLr, LE.eVQSLr_s);
    r.GetStdEditgridItem(id, sc_VSpecial, LE.eVSpecial_s);
    if (!xpress) r.GetStdEditgridItem(id, sc_VRem, LE.eVRem_s);
    r.GetStdEditgridItem(id, sc_VStation, LE.eVStation_s);
    r.GetStdEditgridItem(id, sc_VEigLoc, LE.eVEigLoc_s);
    r.GetStdEditgridItem(id, sc_VEigAnt, LE.eVEigAnt_s);
    r.GetStdEditgridItem(id, sc_VEigTRX, LE.eVEigTRX_s);
    r.GetStdEditgridItem(id, sc_VEigPwr, LE.eVEigPwr_s);
    for (int n = 0; n < kLEUserFelder; ++n)
        if (LE.L_v[n]) r.GetStdEditgridItem(id, LE.csL_s[n], LE.eVL_s[n]);
    // The captions of these two rows are the user's own names for the extra fields, so they come
    // from the settings; a fixed caption would not find the rows after a renaming.
    const auto& M = Setups().getZusatzfelder()->M;
    if (LE.m1_v) r.GetStdEditgridItem(id, M[1].Name, LE.eVM1_s);
    if (LE.m2_v) r.GetStdEditgridItem(id, M[2].Name, LE.eVM2_s);
    // The default frequency read from the grid passes the controller's check; a refused one is
    // cleared in the record and in the grid.
    if (LEEinstellungenCtrl && !Trim(LE.eVQRG1_s).empty()) {
        double qrg = 0;
        bool zahl = true;
        try {
            qrg = Strings().StrToFloat(LE.eVQRG1_s);
        } catch (...) {
            zahl = false;  // a text that is no number is refused like a frequency the check refuses
        }
        if (!zahl || !LEEinstellungenCtrl->CheckQRG(qrg)) {
            LE.eVQRG1_s.clear();
            // The grid element may be missing or have no value list, so the id and the list are
            // tested before the row is cleared.
            if (id > 0 && id < Integer(r.arr.size()) && r.arr[id].varts) {
                // The captions form one comma list whose position matches the value list: if the
                // frequency caption is the second entry, j is 1 and value 1 is cleared. The loop
                // stops at the shorter of the two lists.
                std::vector<String> cap = kv::detail::rechts::KommaListe(r.arr[id].Caption);
                for (size_t j = 0; j < cap.size() && j < r.arr[id].varts->size(); ++j)
                    if (cap[j] == sc_VQRG1) (*r.arr[id].varts)[j].clear();
            }
            r.UpdateElement(nullptr);
        }
    }
}

// --- the delayed save

bool TLogeingamControlRechtsCtrl::SpeichernAusstehend() const {
    // An enabled timer is the sole mark of a waiting save; the timer object itself stays after the
    // first use.
    return TimerSpeichereRechts && TimerSpeichereRechts->Enabled();
}

// Schedules a save instead of doing it. A further call within 100 ms starts the wait again, so a
// quick series of changes ends in one save. The flag travels in the timer's tag, and the last call
// decides its value.
void TLogeingamControlRechtsCtrl::SpeichereRechts(bool onclose_oder_neuaufbau) {
    if (!TimerSpeichereRechts) {
        if (!RechtsOwner) return;
        TimerSpeichereRechts = new TTimer(RechtsOwner);
        TimerSpeichereRechts->SetEnabled(false);
        TimerSpeichereRechts->SetInterval(100);
        TimerSpeichereRechts->OnTimer = [this](TObject* s) { TimerSpeichereRechtsTimer(s); };
        // The timer belongs to the owner form and is destroyed with it. The guard then nulls the
        // field, so the tests for null in the methods here stay reliable.
        timerWaechter_ = std::make_unique<TTimerWaechter>(TimerSpeichereRechts);
    }
    // Switching the timer off and on again restarts the interval from zero.
    TimerSpeichereRechts->SetEnabled(false);
    TimerSpeichereRechts->SetTag(onclose_oder_neuaufbau ? 1 : 0);
    TimerSpeichereRechts->SetEnabled(true);
}

// Brings a waiting save forward; with none waiting it does nothing. It passes false for reading,
// so the record is stored as it stands and the controls are not asked again.
void TLogeingamControlRechtsCtrl::SpeichereJetzt() {
    if (!SpeichernAusstehend()) return;
    TimerSpeichereRechts->SetEnabled(false);
    if (Rechts() && DatenInitialisiert) Speichere(TimerSpeichereRechts->Tag() == 1, false);
}

void TLogeingamControlRechtsCtrl::TimerSpeichereRechtsTimer(TObject*) {
    if (!TimerSpeichereRechts) return;
    // Stopped first, so the timer fires once per request; it would otherwise repeat at its
    // interval.
    TimerSpeichereRechts->SetEnabled(false);
    TRechtsCtrlBasis* r = Rechts();
    // Without a panel or before the data are loaded, the record holds nothing that may be stored,
    // so the request ends here.
    if (!r || !DatenInitialisiert) return;
    if (r->gesperrt || r->inDateninForm) {
        // The panel is busy: the save waits for the next tick instead of being lost.
        TimerSpeichereRechts->SetEnabled(true);
        return;
    }
    Speichere(TimerSpeichereRechts->Tag() == 1, true);
}

void TLogeingamControlRechtsCtrl::Speichere(bool flag, bool lesen) {
    TRechtsCtrlBasis* r = Rechts();
    // The mark turns away a nested call, for instance when renewing the window or saving an
    // embedded panel leads back here.
    if (!r || speichertGerade_) return;
    speichertGerade_ = true;
    TLERechtsRec& R = RechtsRec;
    // The clean-up sits in a destructor so that it also runs when one of the steps below throws.
    // It runs last, after the window has been renewed with the level that is reset here.
    struct Ende {
        TLogeingamControlRechtsCtrl& p;
        ~Ende() {
            p.Aktualisierungsstufe = 0;
            if (Screen) Screen->SetCursor(crDefault);
            p.Protokoll(u"LECR.HOURG-");
            p.speichertGerade_ = false;
        }
    };
    if (lesen) {
        {
            // The inner block limits the lock to the reading of the form.
            TRechtsSperre sperre(r);
            r->DatenAusForm();
        }
        RSTsZusammensetzen();
        FeldreihenfolgeAusListe();
    }
    Ende ende{*this};
    if (Screen) Screen->SetCursor(crHourGlass);
    Protokoll(u"LECR.HOURG+");
    // The controller stores the opposite of the panel's flag, so it must be derived before
    // SpeichereDatenRec.
    R.LE.checknoptionenleistesenkrecht_b = !R.checkoptionenleistesenkrecht_b;
    if (LEEinstellungenCtrl) LEEinstellungenCtrl->SpeichereDatenRec(R.LE);
    // Embedded panels exist only where they were built; empty pointers are skipped, and the others
    // receive the same flag as this save.
    for (TLERechtsPanel* panel : {&LogsControlRechtsCtrl, &GeraeteControlRechtsCtrl, &ClusterControlRechtsCtrl,
                                  &SATControlRechtsCtrl, &KarteControlRechtsCtrl, &StatTabelleControlRechtsCtrl})
        if (*panel) (*panel)->SpeichereRechts(flag);
    ToSetups& S = Setups();
    TdbProject* p = AktProject();
    // Works on a copy of the layout settings, which replaces the stored one in a single step below
    // and so keeps the fields this panel does not show.
    ToSetupLayout L = *S.getLayout();
    // The panel flag is the negation of the stored one: a ticked item stores false.
    L.LE_EditAbstandGross = !R.nLE_EditAbstandGross_b;
    // True only when the button scaling goes from on to off. The logbook's scale values are then
    // reset; with scaling newly switched on, or left as it was, they stay.
    if (R.LE_FontskalSchalter_b != L.LE_FontskalSchalter && !R.LE_FontskalSchalter_b && p) {
        p->setLEScaleFelder(false);
        p->setLEScaleListe(false);
        p->setLEScaleAndere(false);
        p->setLEScaleSpeichern(false);
        p->setLEScaleI(0);
    }
    L.LE_FontskalSchalter = R.LE_FontskalSchalter_b;
    S.setLayout(std::move(L));
    ToSetupAnimation A = *S.getAnimation();
    A.AnimFlagge = R.AnimFlagge_b;
    S.setAnimation(A);
    ToSetupWeitere W = *S.getWeitere();
    // The marked settings are written only after a change in this panel, so a save for another
    // reason does not overwrite a value set elsewhere in the meantime.
    if (R.cmitnull_geaendert) W.MitNull = R.cmitnull_b;
    W.GrossKlein = Byte(R.GrossKlein_i);
    if (R.cnullzeit_geaendert) W.NullZeit = R.cnullzeit_b;
    // A text that is no number leaves the stored number of decimals as it was; the mark is cleared
    // below all the same.
    if (R.AnzNachkomma_geaendert && Strings().IstZahl(R.AnzNachkomma_s, false))
        W.AnzNachkomma = Byte(Strings().StrToInt_(R.AnzNachkomma_s));
    if (R.LE_FTasten_Deaktivieren_geaendert) W.LE_FTasten_Deaktivieren = R.LE_FTasten_deaktivieren_b;
    S.setWeitere(std::move(W));
    R.AnzNachkomma_geaendert = false;
    R.LE_FTasten_Deaktivieren_geaendert = false;
    if (p) {
        // The settings below are stored per layout mode, so the mode is fetched once and used for
        // all of them.
        const enumLELayoutMode m = LayoutModus();
        p->setLEFenstereng(R.Fenstereng_b, m);
        p->setSplittervh_unten(!R.nebeneinander_b, m);
        p->setLEEingabeunten(R.eingabeunten_b, m);
        Byte ext = 0;
        // One bit per external window: map 1, cluster 2, browser 4. Map and browser together give
        // 5. With the automatic opening off, 0 is stored whatever is ticked.
        if (R.externauto_b) ext = Byte((R.externkarte_b ? 1 : 0) | (R.externcluster_b ? 2 : 0) | (R.externwebbrow_b ? 4 : 0));
        p->setexternauto(ext, m);
        p->setexternclusternichtschliessen(R.externclusternichtschliessen_b ? 1 : 0, m);
        // Comes after the setters, so that the change covers all the values set above.
        p->Change(eDBChangeStd);
    }
    // The window is renewed last, when settings, logbook and embedded panels have been written,
    // and with the highest level collected since the last save.
    if (ILogEingabeRechts* f = Fenster()) f->AktualisiereEingabeVonRechts(Aktualisierungsstufe);
}

void TLogeingamControlRechtsCtrl::Protokoll(const String& s) {
    Tssobject ss;
    ss.ssProt(s);
}

// --- action links

void TLogeingamControlRechtsCtrl::FeldertauschClick(TObject* Sender) {
    // RechtsAnpassen takes the level from the variable bound to the sender. The swap is started by
    // a link and not by a change of such a variable, so level 2 is set by hand.
    if (Aktualisierungsstufe < 2) Aktualisierungsstufe = 2;
    if (LEEinstellungenCtrl) LEEinstellungenCtrl->Feldertausch();
    RechtsAnpassen(Sender);
}

void TLogeingamControlRechtsCtrl::SchriftFarbeStandardClick(TObject* Sender) {
    if (Aktualisierungsstufe < 2) Aktualisierungsstufe = 2;
    TLERechtsRec& R = RechtsRec;
    TLEEinstellungenCtrlRec& LE = R.LE;
    // The controller restores the standard first; the log defaults read further down are then
    // copied from the restored state.
    if (LEEinstellungenCtrl) LEEinstellungenCtrl->SchriftFarbeStandard();
    const ToSetupLayout& L = *Setups().getLayout();
    if (TdbProject* p = AktProject()) {
        TLogVorgabe lv = p->getLogVorgabe_();
        LE.panelFarbeFenster_gc = L.HGColorEingFenster_gc;
        lv.LogEingColor = L.HGColorEingFenster_gc;
        p->setLogVorgabe(lv);
        for (int i = 0; i < 4; ++i) {
            // The copy runs opposite to SchriftUebernehmen: here the values go from the log
            // defaults into the entry settings.
            TLEFontGruppe g = FontGruppe(lv, i);
            *g.n = AnsiToString(g.name->view());
            *g.g = *g.size;
            *g.c = *g.color;
            *g.f = *g.style;
        }
    }
    // Both flags are false, so that neither fonts nor colours are taken from the entry window,
    // which still shows the old ones.
    if (LEEinstellungenCtrl) LEEinstellungenCtrl->InitDatenRec(LE, false, false);
    // A group left without a font name gets the general font of the layout settings. This has to
    // happen before SchriftenInTexte builds the texts from the names.
    for (String* n : {&LE.lSchriftEingabefelderfname_s, &LE.lSchriftTextfname_s, &LE.lSchriftSchalterfname_s,
                      &LE.lSchriftCallnamefname_s})
        if (n->empty()) *n = L.FontName_;
    SchriftenInTexte();
    if (TRechtsCtrlBasis* r = Rechts()) {
        for (void* v : {static_cast<void*>(&LE.panelFarbeFenster_gc), static_cast<void*>(&R.EingabebereichColorWeiss_b),
                        static_cast<void*>(&R.SchriftEingabefelder), static_cast<void*>(&R.SchriftText),
                        static_cast<void*>(&R.SchriftSchalter), static_cast<void*>(&R.SchriftCallName)})
            r->UpdateElement(v);
        // The preview is painted first and its element refreshed afterwards, so the panel shows
        // the new picture.
        MaleFarben(nullptr);
        if (R.BitmapFarben) r->UpdateElement(R.BitmapFarben.get());
    }
    if (Aktualisierungsstufe < 2) Aktualisierungsstufe = 2;
    RechtsAnpassen(Sender);
}

// Builds the ticks of the activation list as a string with one digit per shown item. The received
// report gets 0, as do the fields chosen as report fields 2 to 4 unless NurRST_b is set; the rest
// get 1. Shown items A, RSTr, B give 101.
void TLogeingamControlRechtsCtrl::NurRSTDeaktivierenClick(TObject* Sender) {
    TLERechtsRec& R = RechtsRec;
    const TLEEinstellungenCtrlRec& LE = R.LE;
    std::vector<String> felder = kv::detail::rechts::KommaListe(LE.RstFelder_s);
    // An index outside the field list yields an empty name, which the comparison below skips, so
    // it matches no item.
    auto wert = [&](Integer i) { return i >= 0 && i < Integer(felder.size()) ? felder[i] : String(); };
    const String w[3] = {wert(LE.RSTFeld2_i), wert(LE.RSTFeld3_i), wert(LE.RSTFeld4_i)};
    const String rstr = T(u"RSTr");
    String s;
    auto item = [&](const String& name) {
        bool frei = name == rstr;
        if (!LE.NurRST_b)
            for (const String& v : w)
                if (!v.empty() && v == name) frei = true;
        s += frei ? u'0' : u'1';
    };
    // The order and the conditions must be the same as those of the list: the fixed items first,
    // then the user fields in use. One digit too many or too few would shift all later ticks.
    for (const TLEListenItem& it : DeaktivierenItems())
        if (!it.bedingung || LE.*it.bedingung) item(T(it.text));
    for (int n = 0; n < kLEUserFelder; ++n)
        if (LE.L_v[n]) item(LE.cl_s[n]);
    R.varAktivieren_s = s;
    TRechtsCtrlBasis* r = Rechts();
    // Without a panel only the string in the record changes; the single flags are not derived from
    // it.
    if (!r) return;
    r->UpdateElement(&R.varAktivieren_s);
    // As a change of the list: the items are read into their flags and the level rises to 1.
    if (!AnpassenErlaubt()) return;
    {
        TRechtsAnpassenLauf lauf(*this, KlassenName());
        SetzeAktualisierungsstufe(&R.varAktivieren_s);
        // Reads the ticks back from the list, so UpdateElement must have put the new string into
        // the control before. This branch needs no clicked caption, hence no sender.
        Reagiere(*r, &R.varAktivieren_s, nullptr);
        AktualisiereTexte(*r);
    }
    (void)Sender;
}

void TLogeingamControlRechtsCtrl::FavoritenStandardClick(TObject*) {
    if (QSOFelderFavoritenAuswahlCtrl) {
        // The old choice is removed first, then mode 6 stores the standard set; FavoritenLaden
        // afterwards brings the result into the panel's record.
        QSOFelderFavoritenAuswahlCtrl->EntferneDatenRec(RechtsRec.Fav);
        QSOFelderFavoritenAuswahlCtrl->SpeichereDatenRec(RechtsRec.Fav, 6);
    }
    FavoritenLaden();
    if (TRechtsCtrlBasis* r = Rechts()) r->UpdateElement(&RechtsRec.tabsfavoritenrechts_s);
    // The call below has no sender and therefore no variable from which a level could be derived.
    if (Aktualisierungsstufe < 2) Aktualisierungsstufe = 2;
    RechtsAnpassen(nullptr);
}

void TLogeingamControlRechtsCtrl::AutoQSLEinstellenClick(TObject*) {
    ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartAutoQSL);
}

void TLogeingamControlRechtsCtrl::ZusatzfelderClick(TObject*) {
    // This only schedules the save, which runs when the timer fires; false is the flag handed to
    // the embedded panels.
    SpeichereRechts(false);
    ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartZusatzfelder);
}

void TLogeingamControlRechtsCtrl::QSLBezeichnungenClick(TObject*) {
    // Here the scheduled save carries true, the value for closing or rebuilding the panel.
    SpeichereRechts(true);
    ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartQSLrs);
}

void TLogeingamControlRechtsCtrl::ModiClick(TObject*) {
    SpeichereRechts(true);
    ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartModi);
}

void TLogeingamControlRechtsCtrl::LogVorgabeSpeichernClick(TObject*) {
    SpeichereRechts(true);
    if (ILogEingabeRechts* f = Fenster()) f->ZeigeLogVorgabe(u"Allgemein");
}

void TLogeingamControlRechtsCtrl::VorgabewerteOeffnenClick(TObject*) {
    ProgrammFkt().MeldunganAlle(kWMLEVorgabewerte, 0, 0, String());
}

void TLogeingamControlRechtsCtrl::EingabefelderOeffnenClick(TObject*) {
    ProgrammFkt().MeldunganAlle(kWMLEEingabefelder, 0, 0, String());
}

void TLogeingamControlRechtsCtrl::CATEinAus(bool) {
    // The argument is not used: the window's command changes the state on each call, whatever
    // value comes in. The same holds for the keyer, rotor and GPS below.
    if (ILogEingabeRechts* f = Fenster()) f->CATAnAus();
}
void TLogeingamControlRechtsCtrl::KeyerEinAus(bool) {
    if (ILogEingabeRechts* f = Fenster()) f->KeyerEinAus();
}
void TLogeingamControlRechtsCtrl::RotorEinAus(bool) {
    if (ILogEingabeRechts* f = Fenster()) f->RotorEinAus();
}
void TLogeingamControlRechtsCtrl::GPSEinAus(bool) {
    if (ILogEingabeRechts* f = Fenster()) f->GPSEinAus();
}

namespace {
// The panel is held as its base type, so the ids are reached by a checked cast; an unbuilt panel
// or one of another type gives null. The pointer leads into the panel and is valid only as long as
// the panel exists.
const TGeraeteRechtsIDRec* GeraeteIDs(const TLERechtsPanel& p) {
    auto* g = dynamic_cast<TGeraeteControlRechtsCtrl*>(p.get());
    return g ? &g->IDRec : nullptr;
}
}  // namespace

// Returns 0 without a devices panel, the same value that stands for an unbuilt element elsewhere
// in this class. The four methods that follow do likewise.
Integer TLogeingamControlRechtsCtrl::ID_Gruppe_CAT() const {
    auto* ids = GeraeteIDs(GeraeteControlRechtsCtrl);
    return ids ? ids->ID_Gruppe_CAT : 0;
}
Integer TLogeingamControlRechtsCtrl::ID_Gruppe_Keyer() const {
    auto* ids = GeraeteIDs(GeraeteControlRechtsCtrl);
    return ids ? ids->ID_Gruppe_Keyer : 0;
}
Integer TLogeingamControlRechtsCtrl::ID_Gruppe_Rotor() const {
    auto* ids = GeraeteIDs(GeraeteControlRechtsCtrl);
    return ids ? ids->ID_Gruppe_Rotor : 0;
}
Integer TLogeingamControlRechtsCtrl::ID_Gruppe_GPS() const {
    auto* ids = GeraeteIDs(GeraeteControlRechtsCtrl);
    return ids ? ids->ID_Gruppe_GPS : 0;
}
Integer TLogeingamControlRechtsCtrl::ID_Gruppe_Web() const {
    auto* ids = GeraeteIDs(GeraeteControlRechtsCtrl);
    return ids ? ids->ID_Gruppe_Web : 0;
}

Integer TLogeingamControlRechtsCtrl::ID_Gruppe_ClusterstatTabelle() const {
    // The cluster panel is asked through its role, so its concrete type need not be known here; 0
    // again means that it was not built.
    return ClusterControlRechtsCtrl ? DXCluster().IDGruppeStatTabelle(*ClusterControlRechtsCtrl) : 0;
}

void TLogeingamControlRechtsCtrl::SetKarte(TObject* Karte) {
    // Without an embedded map panel the call has no effect, and the map is not remembered for a
    // panel built later.
    if (KarteControlRechtsCtrl) RechtsKarten().SetKarte(*KarteControlRechtsCtrl, Karte);
}

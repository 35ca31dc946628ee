// The setup dialogs of the worked/confirmed panel.
#include "statistics/stat_tabelle_setup.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/modul_fehlt.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/statistiken.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/winskal.h"

#include <memory>

namespace {

// The help page of the context; without a help file that knows it, the notice says so.
void Hilfe(Integer kontext) {
    if (!Application->HelpContext(kontext)) ZeigeModulFehlt(u"Hilfe");
}

// Shared by the help buttons of both dialogs, their help context and the F1 key of the cluster
// dialog.
constexpr Integer kHilfeStatTab = 300100005;

using TFlag = bool (TdbProjectBase::*)() const;
using TSetz = void (TdbProjectBase::*)(bool);

// The band flags by band code, negative ("left out") unless noted; 8 m is touched by neither dialog.
struct TBand {
    // Finds the band in the check list or, through BandC2Index, its box in the cluster dialog.
    Char code;
    // Reader and setter of the entry table's flag; the two must name the same flag, or saving
    // would change another band.
    TFlag lies;
    TSetz setze;
    // The same pair for the cluster's table.
    TFlag liesCl;
    TSetz setzeCl;
    const char16_t* clCaption;
};
// 0.6 cm (t) and 1.2 cm (s) are missing because a set flag means shown for them; the dialogs treat
// them apart from the loops that negate. The order counts too: the cluster dialog places its boxes
// by it.
const TBand kBaender[] = {
    {u'q', &TdbProjectBase::stabn3c, &TdbProjectBase::setStabn3c, &TdbProjectBase::stabcln3c, &TdbProjectBase::setStabcln3c, u"3 cm"},
    {u'p', &TdbProjectBase::stabn6c, &TdbProjectBase::setStabn6c, &TdbProjectBase::stabcln6c, &TdbProjectBase::setStabcln6c, u"6 cm"},
    {u'o', &TdbProjectBase::stabn9c, &TdbProjectBase::setStabn9c, &TdbProjectBase::stabcln9c, &TdbProjectBase::setStabcln9c, u"9 cm"},
    {u'n', &TdbProjectBase::stabn13c, &TdbProjectBase::setStabn13c, &TdbProjectBase::stabcln13c, &TdbProjectBase::setStabcln13c, u"13 cm"},
    {u'm', &TdbProjectBase::stabn23c, &TdbProjectBase::setStabn23c, &TdbProjectBase::stabcln23c, &TdbProjectBase::setStabcln23c, u"23 cm"},
    {u'x', &TdbProjectBase::stabn33c, &TdbProjectBase::setStabn33c, &TdbProjectBase::stabcln33c, &TdbProjectBase::setStabcln33c, u"33 cm"},
    {u'l', &TdbProjectBase::stabn70c_, &TdbProjectBase::setStabn70c_, &TdbProjectBase::stabcln70c_, &TdbProjectBase::setStabcln70c_, u"70 cm"},
    {u'y', &TdbProjectBase::stabn1p25m, &TdbProjectBase::setStabn1p25m, &TdbProjectBase::stabcln1p25m, &TdbProjectBase::setStabcln1p25m, u"1.25m"},
    {u'k', &TdbProjectBase::stabn2m, &TdbProjectBase::setStabn2m, &TdbProjectBase::stabcln2m, &TdbProjectBase::setStabcln2m, u"2 m"},
    {u'u', &TdbProjectBase::stabn4m, &TdbProjectBase::setStabn4m, &TdbProjectBase::stabcln4m, &TdbProjectBase::setStabcln4m, u"4 m"},
    {u'j', &TdbProjectBase::stabn6m, &TdbProjectBase::setStabn6m, &TdbProjectBase::stabcln6m, &TdbProjectBase::setStabcln6m, u"6m"},
    {u'i', &TdbProjectBase::stabn10m, &TdbProjectBase::setStabn10m, &TdbProjectBase::stabcln10m, &TdbProjectBase::setStabcln10m, u"10 m"},
    {u'h', &TdbProjectBase::stabn12m, &TdbProjectBase::setStabn12m, &TdbProjectBase::stabcln12m, &TdbProjectBase::setStabcln12m, u"12m"},
    {u'g', &TdbProjectBase::stabn15m, &TdbProjectBase::setStabn15m, &TdbProjectBase::stabcln15m, &TdbProjectBase::setStabcln15m, u"15 m"},
    {u'f', &TdbProjectBase::stabn17m, &TdbProjectBase::setStabn17m, &TdbProjectBase::stabcln17m, &TdbProjectBase::setStabcln17m, u"17 m"},
    {u'e', &TdbProjectBase::stabn20m, &TdbProjectBase::setStabn20m, &TdbProjectBase::stabcln20m, &TdbProjectBase::setStabcln20m, u"20 m"},
    {u'd', &TdbProjectBase::stabn30m, &TdbProjectBase::setStabn30m, &TdbProjectBase::stabcln30m, &TdbProjectBase::setStabcln30m, u"30 m"},
    {u'c', &TdbProjectBase::stabn40m, &TdbProjectBase::setStabn40m, &TdbProjectBase::stabcln40m, &TdbProjectBase::setStabcln40m, u"40 m"},
    {u'v', &TdbProjectBase::stabn60m, &TdbProjectBase::setStabn60m, &TdbProjectBase::stabcln60m, &TdbProjectBase::setStabcln60m, u"60 m"},
    {u'b', &TdbProjectBase::stabn80m, &TdbProjectBase::setStabn80m, &TdbProjectBase::stabcln80m, &TdbProjectBase::setStabcln80m, u"80 m"},
    {u'a', &TdbProjectBase::stabn160m, &TdbProjectBase::setStabn160m, &TdbProjectBase::stabcln160m, &TdbProjectBase::setStabcln160m, u"160 m"},
    {u'w', &TdbProjectBase::stabn630m, &TdbProjectBase::setStabn630m, &TdbProjectBase::stabcln630m, &TdbProjectBase::setStabcln630m, u"630 m"},
    {u'r', &TdbProjectBase::stabn2189m, &TdbProjectBase::setStabn2189m, &TdbProjectBase::stabcln2189m, &TdbProjectBase::setStabcln2189m, u"2189 m"},
};

// Readers and setters of one mode group, for the entry table and the cluster table. A set flag
// leaves the group out, so the boxes show its opposite.
struct TModeFlag {
    TFlag lies;
    TSetz setze;
    TFlag liesCl;
    TSetz setzeCl;
};
// Row m belongs to mode code a + m and to box m of the cluster dialog, so the order has to match
// the captions there.
const TModeFlag kModi[13] = {
    {&TdbProjectBase::stabncw, &TdbProjectBase::setStabncw, &TdbProjectBase::stabclncw, &TdbProjectBase::setStabclncw},
    {&TdbProjectBase::stabnssb, &TdbProjectBase::setStabnssb, &TdbProjectBase::stabclnssb, &TdbProjectBase::setStabclnssb},
    {&TdbProjectBase::stabnam, &TdbProjectBase::setStabnam, &TdbProjectBase::stabclnam, &TdbProjectBase::setStabclnam},
    {&TdbProjectBase::stabnfm, &TdbProjectBase::setStabnfm, &TdbProjectBase::stabclnfm, &TdbProjectBase::setStabclnfm},
    {&TdbProjectBase::stabnrtty, &TdbProjectBase::setStabnrtty, &TdbProjectBase::stabclnrtty, &TdbProjectBase::setStabclnrtty},
    {&TdbProjectBase::stabnamtor, &TdbProjectBase::setStabnamtor, &TdbProjectBase::stabclnamtor, &TdbProjectBase::setStabclnamtor},
    {&TdbProjectBase::stabnpactor, &TdbProjectBase::setStabnpactor, &TdbProjectBase::stabclnpactor, &TdbProjectBase::setStabclnpactor},
    {&TdbProjectBase::stabnfax, &TdbProjectBase::setStabnfax, &TdbProjectBase::stabclnfax, &TdbProjectBase::setStabclnfax},
    {&TdbProjectBase::stabnatv, &TdbProjectBase::setStabnatv, &TdbProjectBase::stabclnatv, &TdbProjectBase::setStabclnatv},
    {&TdbProjectBase::stabnsstv, &TdbProjectBase::setStabnsstv, &TdbProjectBase::stabclnsstv, &TdbProjectBase::setStabclnsstv},
    {&TdbProjectBase::stabnsonstige, &TdbProjectBase::setStabnsonstige, &TdbProjectBase::stabclnsonstige, &TdbProjectBase::setStabclnsonstige},
    {&TdbProjectBase::stabnpsk, &TdbProjectBase::setStabnpsk, &TdbProjectBase::stabclnpsk, &TdbProjectBase::setStabclnpsk},
    {&TdbProjectBase::stabnpacket, &TdbProjectBase::setStabnpacket, &TdbProjectBase::stabclnpacket, &TdbProjectBase::setStabclnpacket},
};

// Falls back to the current project. The result may be null: the dialogs then open without the
// project's values and their OK stores nothing.
TdbProject* Logbuch(TdbProject* p) { return p ? p : (oProjecte ? Projecte().getAktProject() : nullptr); }

// The position is given before scaling, and the height is fixed at 18.
TCheckBox* Box(TComponent* owner, TWinControl* parent, const String& name, const String& caption, Integer x, Integer y,
               Integer w) {
    auto* b = Neu<TCheckBox>(owner, parent, name);
    b->SetCaption(caption);
    b->SetBounds(x, y, w, 18);
    return b;
}

// The form is both owner and parent, so the button lies directly on it and is freed with it.
TqkBitBtn* Knopf(TqkForm* f, const char16_t* name, TqkBitBtnKind k, const String& caption, Integer x, Integer y) {
    auto* b = Neu<TqkBitBtn>(f, f, name);
    b->SetqkKind(k);
    b->SetCaption(caption);
    b->SetBounds(x, y, 100, 28);
    return b;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// "Einstellungen Statistik-Tabelle"

TSetupStatTab_::TSetupStatTab_(TComponent* owner, TdbProject* logbuch) : TqkForm(owner, false), dbProject(Logbuch(logbuch)) {
    // The constructor builds the controls, then scales the form, then loads the project's flags,
    // and lays the form out near the end. Filling the lists and ticking them needs the controls,
    // so the loading can't move up.
    SetName(u"SetupStatTab_");
    SetCaption(Uebersetze(u"Einstellungen Statistik-Tabelle"));
    SetHelpContext(kHilfeStatTab);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(660, 520);
    gBaender = Neu<TGroupBox>(this, this, u"gBaender");
    gBaender->SetBounds(8, 8, 420, 170);
    gBaender->SetCaption(Uebersetze(u"Bänder"));
    CheckBaender__ = Neu<TCheckListBox>(this, gBaender, u"CheckBaender__");
    CheckBaender__->SetBounds(8, 20, 404, 142);
    CheckBaender__->SetColumns(4);
    // Stays hidden until a project is known, since the bands in it come from that project's log.
    CheckBaender__->SetVisible(false);
    gModi = Neu<TGroupBox>(this, this, u"gModi");
    gModi->SetBounds(8, 186, 420, 200);
    gModi->SetCaption(Uebersetze(u"Modi"));
    CheckModi = Neu<TCheckListBox>(this, gModi, u"CheckModi");
    CheckModi->SetBounds(8, 20, 404, 150);
    CheckModi->SetColumns(3);
    leinzelmodi = Neu<TLabel>(this, gModi, u"leinzelmodi");
    leinzelmodi->SetBounds(8, 176, 300, 16);
    leinzelmodi->SetCaption(Uebersetze(u"Einzelmodi auflisten"));
    leinzelmodi->Font().SetColor(clBlue);
    leinzelmodi->Font().SetStyle({fsUnderline});
    leinzelmodi->SetCursor(crHandPoint);
    leinzelmodi->OnClick = [this](TObject*) { leinzelmodiClick(); };

    gStatistikart = Neu<TGroupBox>(this, this, u"gStatistikart");
    gStatistikart->SetBounds(436, 8, 216, 378);
    gStatistikart->SetCaption(Uebersetze(u"Auswahl der Statistikart"));
    // Locked here; ZeigeSetupStatTab unlocks the group before it shows the dialog.
    gStatistikart->SetEnabled(false);
    Integer y = 22;
    // Puts the next box below the last one. y is held by reference, so it moves on by 21 with each
    // call and stands at 22 + 12 * 21 = 274 when the log boxes begin.
    auto art = [&](const char16_t* name, const String& caption) {
        TCheckBox* b = Box(this, gStatistikart, name, caption, 10, y, 196);
        y += 21;
        return b;
    };
    eCall = art(u"eCall", u"Call");
    eDXCC = art(u"eDXCC", u"DXCC");
    // The user's own name for the field, if the setups hold one, replaces the plain DOK.
    eDOK = art(u"eDOK", oSetups && !Setups().getWeitere()->DOK.empty() ? Setups().getWeitere()->DOK : String(u"DOK"));
    eLoc = art(u"eLoc", u"Locator");
    eWAE = art(u"eWAE", u"WAE");
    eCQ = art(u"eCQ", u"WAZ (CQ)");
    eIOTA = art(u"eIOTA", u"IOTA");
    eState = art(u"eState", Uebersetze(u"US-Staaten"));
    eCounty = art(u"eCounty", Uebersetze(u"US-Counties"));
    especial = art(u"especial", Uebersetze(u"Special-Eintrag"));
    eLDK = art(u"eLDK", u"LDK/Gebiet2");
    eITU = art(u"eITU", u"ITU");
    // Two columns of five: n = 7 gives the box eLog8 at x 110 and y 274 + 2 * 21 = 316.
    for (Integer n = 0; n < 10; ++n) {
        eLog[size_t(n)] = Box(this, gStatistikart, u"eLog" + IntToStr(n + 1), u"Log" + IntToStr(n + 1),
                              n < 5 ? 10 : 110, y + (n % 5) * 21, 96);
        // Hidden until the setups say below that the extra field is in use.
        eLog[size_t(n)]->SetVisible(false);
    }
    // The box has no caption because its text needs two lines; the label beside it carries the
    // text and passes clicks on.
    cbReiter = Box(this, this, u"cbReiter", String(), 8, 396, 18);
    auto* lReiter = Neu<TLabel>(this, this, u"lReiter");
    lReiter->SetBounds(28, 396, 620, 32);
    lReiter->SetWordWrap(true);
    lReiter->SetCaption(Uebersetze(u"Reiter für ausgewählte Statistikarten nur anzeigen, wenn aktuelles QSO dazu Werte "
                                   u"enthält (enthält QSO z.B. kein IOTA-Eintrag, wird der IOTA-Reiter nicht angezeigt)"));
    lReiter->OnClick = [this](TObject*) { cbReiter->SetChecked(!cbReiter->Checked()); };
    cbSchrift = Box(this, this, u"cbSchrift",
                    Uebersetze(u"Schriftgröße automatisch verkleinern, wenn zu wenig Platz vorhanden ist"), 8, 436, 640);
    BitBtn3 = Knopf(this, u"BitBtn3", bkHelp, Uebersetze(u"Hilfe"), 8, 480);
    BitBtn3->OnClick = [](TObject*) { Hilfe(kHilfeStatTab); };
    BitBtn1 = Knopf(this, u"BitBtn1", bkOK, u"OK", 440, 480);
    // With mrNone the button doesn't close the dialog by itself, so the handler can save first and
    // then close with mrOk.
    BitBtn1->SetModalResult(mrNone);
    BitBtn1->OnClick = [this](TObject*) {
        BitBtn1Click();
        SetModalResult(mrOk);
    };
    // No handler is needed: until OK is pressed, the changes exist just in the controls.
    BitBtn2 = Knopf(this, u"BitBtn2", bkCancel, Uebersetze(u"Abbrechen"), 552, 480);
    InitForm();
    if (oWinskal) SetScaled(Winskal().Skal10(this, false));

    // The stored value means the opposite of the box: ReiterImmer set leaves it unticked.
    cbReiter->SetChecked(oSetups && !Setups().getStatistik()->ReiterImmer);
    if (dbProject) {
        TdbProject& p = *dbProject;
        gBaender->SetCaption(Uebersetze(u"Auswahl bisher gearbeiteter Bänder"));
        CheckBaender__->SetVisible(true);
        // The list is filled first, because the calls that follow tick entries in it.
        if (oStatistiken) Statistiken().GetProjectBandCodes(dbProject, nullptr, CheckBaender__);
        if (oStatistiken) {
            // The flags of t and s go in as they are, while those in the loop are negated, as set
            // means left out there.
            Statistiken().SetChecklistBandCodesChecked(u't', CheckBaender__, p.stab0p6c());
            Statistiken().SetChecklistBandCodesChecked(u's', CheckBaender__, p._stab1p2c());
            for (const TBand& b : kBaender) Statistiken().SetChecklistBandCodesChecked(b.code, CheckBaender__, !(p.*b.lies)());
        }
        // These flags say "left out" as well, so a box is ticked when its flag is not set.
        // BitBtn1Click negates them back.
        eCall->SetChecked(!p.stabncall());
        eDXCC->SetChecked(!p.stabndxcc());
        eDOK->SetChecked(!p.stabnDOK());
        eLoc->SetChecked(!p.stabnloc());
        eWAE->SetChecked(!p.stabnwae());
        eCQ->SetChecked(!p.stabncq());
        eIOTA->SetChecked(!p.stabniota());
        eState->SetChecked(!p.stabnstate());
        eCounty->SetChecked(!p.stabnCounty());
        especial->SetChecked(!p.stabnspecial());
        eLDK->SetChecked(!p.stabnLDK());
        eITU->SetChecked(!p.stabnITU());
        // In the order of eLog, so entry n belongs to box n; the setters in BitBtn1Click have to
        // keep the same order.
        const TFlag logs[10] = {&TdbProjectBase::stabnLog1, &TdbProjectBase::stabnLog2, &TdbProjectBase::stabnLog3,
                                &TdbProjectBase::stabnLog4, &TdbProjectBase::stabnLog5, &TdbProjectBase::stabnLog6,
                                &TdbProjectBase::stabnLog7, &TdbProjectBase::stabnLog8, &TdbProjectBase::stabnLog9,
                                &TdbProjectBase::stabnLog10};
        for (Integer n = 0; n < 10; ++n) {
            eLog[size_t(n)]->SetChecked(!(p.*logs[n])());
            if (oSetups) {
                // The extra fields are counted from 1 and the boxes from 0, so box 0 takes L[1].
                // An empty name leaves the caption Log1 in place.
                const ToSetupZusatzfelderRec& z = Setups().getZusatzfelder()->L[size_t(n + 1)];
                eLog[size_t(n)]->SetVisible(z.vis);
                if (!z.Name.empty()) eLog[size_t(n)]->SetCaption(z.Name);
            }
        }
        reporteinzelmodi = false;
        // leinzelmodiClick switches the view, so calling it once with the field at false fills the
        // single modes and sets the field to true.
        if (p.stabeinzelmodizeigen()) leinzelmodiClick();
        if (reporteinzelmodi) {
            for (Integer s = 1; s <= 30; ++s) {
                // The slots may have gaps, so an empty one is passed over, not taken as the end. A
                // stored name is ticked just where the list has exactly the same text.
                const String t = p.getStabEinzelModi(s);
                if (t.empty()) continue;
                for (Integer i = 0; i < CheckModi->Items().Count(); ++i)
                    if (CheckModi->Items()[i] == t) CheckModi->SetChecked(i, true);
            }
        } else {
            gModi->SetCaption(Uebersetze(u"Auswahl bisher gearbeiteter Modi"));
            // Has to come before the ticking, as it refills the list and clears its ticks.
            FuelleModi(false);
            for (Integer m = 0; m < 13; ++m)
                if (oStatistiken)
                    Statistiken().SetChecklistModeCodesChecked(Char(u'a' + m), CheckModi, !(p.*kModi[m].lies)());
        }
    }
    LayoutObjekt().FormLayout(this, true, false);
    // Set with or without a project, because this choice is kept in the setups.
    cbSchrift->SetChecked(oSetups && Setups().getStatistik()->StatTabelleSchriftAnpassen);
}

// Refills the list for single modes or mode groups, with no entry ticked. Without statistics or a
// project it stays empty.
void TSetupStatTab_::FuelleModi(bool einzel) {
    CheckModi->Items().Clear();
    if (!oStatistiken || !dbProject) return;
    if (einzel) {
        Statistiken().GetProjectModes(dbProject, nullptr, CheckModi);
    } else {
        Statistiken().GetProjectModeCodes(dbProject, nullptr, CheckModi);
        // Has to stay the last entry: BitBtn1Click knows it by its place, not by its text.
        CheckModi->Items().Add(Uebersetze(u"alle Modi"));
    }
    for (Integer i = 0; i < CheckModi->Items().Count(); ++i) CheckModi->SetChecked(i, false);
}

// Switches between the two views. Ticks made in the old view are lost, since FuelleModi clears the
// list, and the link's caption names the view one would go to next.
void TSetupStatTab_::leinzelmodiClick() {
    if (reporteinzelmodi) {
        FuelleModi(false);
        leinzelmodi->SetCaption(Uebersetze(u"Einzelmodi auflisten"));
    } else {
        FuelleModi(true);
        leinzelmodi->SetCaption(Uebersetze(u"Modegruppen auflisten"));
    }
    // Turned over last, because the branch above needs the view that was showing before the click.
    reporteinzelmodi = !reporteinzelmodi;
}

// Writes the controls to the project and then to the setups. Without a project or the statistics
// nothing is saved, the two setup boxes included.
void TSetupStatTab_::BitBtn1Click() {
    if (!dbProject || !oStatistiken) return;
    TdbProject& p = *dbProject;
    ToStatistiken& st = Statistiken();
    p.setStab0p6c(st.GetChecklistBandCodesChecked(u't', CheckBaender__));
    p.set_stab1p2c(st.GetChecklistBandCodesChecked(u's', CheckBaender__));
    // A tick means shown and the flag means left out, hence the negation. The two bands above it
    // are stored as ticked.
    for (const TBand& b : kBaender) (p.*b.setze)(!st.GetChecklistBandCodesChecked(b.code, CheckBaender__));
    p.setStabncall(!eCall->Checked());
    p.setStabndxcc(!eDXCC->Checked());
    p.setStabnwae(!eWAE->Checked());
    p.setStabnDOK(!eDOK->Checked());
    p.setStabniota(!eIOTA->Checked());
    p.setStabncq(!eCQ->Checked());
    p.setStabnloc(!eLoc->Checked());
    p.setStabnstate(!eState->Checked());
    p.setStabnspecial(!especial->Checked());
    p.setStabnCounty(!eCounty->Checked());
    p.setStabnLDK(!eLDK->Checked());
    p.setStabnITU(!eITU->Checked());
    const TSetz logs[10] = {&TdbProjectBase::setStabnLog1, &TdbProjectBase::setStabnLog2, &TdbProjectBase::setStabnLog3,
                            &TdbProjectBase::setStabnLog4, &TdbProjectBase::setStabnLog5, &TdbProjectBase::setStabnLog6,
                            &TdbProjectBase::setStabnLog7, &TdbProjectBase::setStabnLog8, &TdbProjectBase::setStabnLog9,
                            &TdbProjectBase::setStabnLog10};
    // Hidden log boxes are written as well. They were loaded like the visible ones, so their flags
    // keep their values.
    for (Integer n = 0; n < 10; ++n) (p.*logs[n])(!eLog[size_t(n)]->Checked());
    const Integer anz = CheckModi->Items().Count();
    if (reporteinzelmodi) {
        // The slots are emptied first, or a mode that is no longer ticked would stay in its old
        // slot.
        for (Integer s = 1; s <= 30; ++s) p.setStabEinzelModi(s, String());
        // The slot follows the place in the list, so gaps are normal: ticks on entries 0 and 4
        // fill slots 1 and 5. Entries from place 30 on have no slot.
        for (Integer i = 0; i < anz && i < 30; ++i)
            if (CheckModi->Checked(i)) p.setStabEinzelModi(i + 1, CheckModi->Items()[i]);
        // Remembers the view for the next opening. The flags of the other view are left as they
        // were.
        p.setStabeinzelmodizeigen(true);
    } else {
        // The last entry means every mode: it ticks the whole list before the loop below reads the
        // groups from it.
        if (anz > 0 && CheckModi->Checked(anz - 1))
            for (Integer i = 0; i < anz; ++i) CheckModi->SetChecked(i, true);
        for (Integer m = 0; m < 13; ++m) (p.*kModi[m].setze)(!st.GetChecklistModeCodesChecked(Char(u'a' + m), CheckModi));
        p.setStabeinzelmodizeigen(false);
    }
    // Comes after the setters, so that the new flags are in place when it runs.
    p.Change(eDBChangeStd, u"SetupStatTab");
    if (oSetups) {
        // Works on a copy and hands it back, so the other settings in the record keep their
        // values.
        ToSetupStatistik s = *Setups().getStatistik();
        s.ReiterImmer = !cbReiter->Checked();
        s.StatTabelleSchriftAnpassen = cbSchrift->Checked();
        Setups().setStatistik(s);
    }
}

// ---------------------------------------------------------------------------------------------
// "Einstellungen Statistik-Tabelle im Cluster-Modul"

TSetupStatTabCluster_::TSetupStatTabCluster_(TComponent* owner, TdbProject* logbuch)
    : TqkForm(owner, false), dbProject(Logbuch(logbuch)) {
    // Unlike the other dialog, this one has a fixed box for each band and mode, so it can be built
    // without a project. The loops over kBaender and kModi tie the boxes to the flags.
    SetName(u"SetupStatTabCluster_");
    SetCaption(Uebersetze(u"Einstellungen Statistik-Tabelle im Cluster-Modul"));
    SetHelpContext(kHilfeStatTab);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(632, 360);
    // The form has to see the keys before the focused control does, or FormKeyDown would miss F1
    // and Escape.
    SetKeyPreview(true);
    auto* gB = Neu<TGroupBox>(this, this, u"gBaender");
    gB->SetBounds(8, 8, 260, 300);
    gB->SetCaption(Uebersetze(u"Bänder"));
    // Index 1 is 1.2 cm in the band order. It takes box position 0, so the loop below starts at
    // position 1.
    band[1] = Box(this, gB, u"cb1p2c", u"1.2 cm", 10, 22, 80);
    Integer i = 0;
    for (const TBand& b : kBaender) {
        ++i;
        const Integer pos = i;  // box position after 1.2 cm
        // Columns of 12 boxes: position 11 (6 m) lies at x 10, y 22 + 11 * 22 = 264, and position
        // 12 (10 m) starts the second column at x 94, y 22.
        Integer x = 10 + (pos / 12) * 84, y = 22 + (pos % 12) * 22;
        // Without the band table a running number still keeps the box names apart; loading and
        // saving then pass these boxes over.
        const Integer idx = oBaender ? Baender().BandC2Index(b.code) : pos + 1;
        TCheckBox* c = Box(this, gB, u"cbBand" + IntToStr(idx), b.clCaption, x, y, 80);
        // Boxes are kept by band index. Entries without a box, such as 0.6 cm and 8 m, must be
        // null, as the loops below test for that.
        if (idx >= 0 && idx < 26) band[size_t(idx)] = c;
    }
    auto* gM = Neu<TGroupBox>(this, this, u"gModi");
    gM->SetBounds(276, 8, 180, 300);
    gM->SetCaption(Uebersetze(u"Modi"));
    // In the order of kModi, since the same m picks the caption and the flags.
    const char16_t* modi[13] = {u"CW", u"SSB", u"AM", u"FM", u"RTTY", u"AMTOR", u"PACTOR", u"FAX", u"ATV", u"SSTV",
                                u"sonstige", u"PSK", u"PACKET"};
    for (Integer m = 0; m < 13; ++m) mode[size_t(m)] = Box(this, gM, u"cbMode" + IntToStr(m + 1), modi[m], 10, 22 + m * 21, 164);
    // Places 4 to 9 take their names from the mode table when it exists; the rest keep the fixed
    // captions.
    if (oModi) {
        mode[4]->SetCaption(Modi().getModeRTTY());
        mode[5]->SetCaption(Modi().getModeAMTOR());
        mode[6]->SetCaption(Modi().getModePactor());
        mode[7]->SetCaption(Modi().getModeFAX());
        mode[8]->SetCaption(Modi().getModeATV());
        mode[9]->SetCaption(Modi().getModeSSTV());
    }
    gStatistikart = Neu<TGroupBox>(this, this, u"gStatistikart");
    gStatistikart->SetBounds(464, 8, 160, 300);
    gStatistikart->SetCaption(Uebersetze(u"Auswahl der Statistikart"));
    Integer y = 22;
    auto art = [&](const char16_t* name, const String& caption) {
        TCheckBox* b = Box(this, gStatistikart, name, caption, 10, y, 140);
        y += 21;
        return b;
    };
    eDXCC = art(u"eDXCC", u"DXCC");
    eWAE = art(u"eWAE", u"WAE");
    eCQ = art(u"eCQ", u"WAZ (CQ)");
    eIOTA = art(u"eIOTA", u"IOTA");
    eCall = art(u"eCall", u"Call");
    eLoc = art(u"eLoc", u"Locator");
    BitBtn3 = Knopf(this, u"BitBtn3", bkHelp, Uebersetze(u"Hilfe"), 8, 320);
    BitBtn3->OnClick = [](TObject*) { Hilfe(kHilfeStatTab); };
    BitBtn1 = Knopf(this, u"BitBtn1", bkOK, u"OK", 412, 320);
    // As in the other dialog, the handler saves before it lets the form close.
    BitBtn1->SetModalResult(mrNone);
    BitBtn1->OnClick = [this](TObject*) {
        BitBtn1Click();
        SetModalResult(mrOk);
    };
    BitBtn2 = Knopf(this, u"BitBtn2", bkCancel, Uebersetze(u"Abbrechen"), 524, 320);
    OnKeyDown = [this](TObject*, Word& key, TShiftState) { FormKeyDown(key); };
    InitForm();
    if (oWinskal) SetScaled(Winskal().Skal10(this, false));
    if (dbProject) {
        TdbProject& p = *dbProject;
        // The one band here whose flag means shown, so it is loaded without the negation.
        band[1]->SetChecked(p.stabcl1p2c());
        for (const TBand& b : kBaender) {
            const Integer idx = oBaender ? Baender().BandC2Index(b.code) : -1;
            // An index out of range or without a box is passed over, so the band's flag is neither
            // shown here nor changed on saving.
            if (idx >= 0 && idx < 26 && band[size_t(idx)]) band[size_t(idx)]->SetChecked(!(p.*b.liesCl)());
        }
        for (Integer m = 0; m < 13; ++m) mode[size_t(m)]->SetChecked(!(p.*kModi[m].liesCl)());
        eDXCC->SetChecked(!p.stabclndxcc());
        eWAE->SetChecked(!p.stabclnwae());
        eCQ->SetChecked(!p.stabclncq());
        eIOTA->SetChecked(!p.stabclniota());
        eCall->SetChecked(!p.stabclncall());
        eLoc->SetChecked(!p.stabclnloc());
    }
    // 33 cm and 1.25 m can be clicked just when the band table has them in use. A locked box keeps
    // its loaded tick and is saved with it.
    for (Char c : {u'x', u'y'})
        if (oBaender) {
            const Integer idx = Baender().BandC2Index(c);
            if (idx >= 0 && idx < 26 && band[size_t(idx)]) band[size_t(idx)]->SetEnabled(Baender().Mitband(c));
        }
    LayoutObjekt().FormLayout(this, true, false);
    eLoc->SetVisible(true);
    // A cancel button would take Escape for itself and close the form; without that, the key
    // reaches FormKeyDown, which asks about saving.
    BitBtn2->SetCancel(false);
}

// The counterpart of the loading in the constructor: the same index look-up and the same negation,
// with 1.2 cm again as ticked. It touches the cluster flags of the project and no setups.
void TSetupStatTabCluster_::BitBtn1Click() {
    if (!dbProject) return;
    TdbProject& p = *dbProject;
    p.setStabcl1p2c(band[1]->Checked());
    for (const TBand& b : kBaender) {
        const Integer idx = oBaender ? Baender().BandC2Index(b.code) : -1;
        if (idx >= 0 && idx < 26 && band[size_t(idx)]) (p.*b.setzeCl)(!band[size_t(idx)]->Checked());
    }
    for (Integer m = 0; m < 13; ++m) (p.*kModi[m].setzeCl)(!mode[size_t(m)]->Checked());
    p.setStabclndxcc(!eDXCC->Checked());
    p.setStabclnwae(!eWAE->Checked());
    p.setStabclncq(!eCQ->Checked());
    p.setStabclniota(!eIOTA->Checked());
    p.setStabclncall(!eCall->Checked());
    p.setStabclnloc(!eLoc->Checked());
    p.Change(eDBChangeStd, u"SetupStatTabCluster");
}

// Handles F1 and Escape and sets key to 0, which marks them as used up; other keys go on unchanged
// to the focused control.
void TSetupStatTabCluster_::FormKeyDown(Word& key) {
    if (key == VK_F1) {
        key = 0;
        Hilfe(kHilfeStatTab);
        return;
    }
    if (key != VK_ESCAPE) return;
    key = 0;
    // Yes saves and closes as the OK button does; otherwise the form closes with mrCancel and the
    // project stays as it was.
    if (Messages().qkJaNeinFrage(Uebersetze(u"Beenden"), String(), Uebersetze(u"Statistik-Optionen speichern?"), false)) {
        BitBtn1Click();
        SetModalResult(mrOk);
    } else {
        SetModalResult(mrCancel);
    }
}

// Shows the dialog and waits for it. The result is 1 after OK, otherwise the number of the modal
// result. The dialog is freed on return, so nothing may keep a pointer to its controls.
Integer ZeigeSetupStatTab(TComponent* owner, TdbProject* logbuch, bool obenBleiben) {
    NurUIThread("ZeigeSetupStatTab");
    auto d = std::make_unique<TSetupStatTab_>(owner, logbuch);
    // Undoes the lock set in the constructor; without it the boxes in the group couldn't be used.
    d->gStatistikart->SetEnabled(true);
    for (TCheckBox* b : {d->eDXCC, d->eDOK, d->eLoc, d->eIOTA, d->eCQ, d->eWAE, d->eState, d->especial, d->eLDK,
                         d->eITU, d->eCounty})
        b->SetEnabled(true);
    for (TCheckBox* b : d->eLog) b->SetEnabled(true);
    if (obenBleiben) d->SetFormStyle(fsStayOnTop);
    // An owner that is no window control gives null here, so the dialog is then shown without a
    // window to refer to.
    const TModalResult r = d->ShowTransparentModal(dynamic_cast<TWinControl*>(owner));
    return r == mrOk ? 1 : Integer(r);
}

// The cluster's counterpart, with the same result values and the same lifetime of the dialog, but
// without the choice to stay on top.
Integer ZeigeSetupStatTabCluster(TComponent* owner, TdbProject* logbuch) {
    NurUIThread("ZeigeSetupStatTabCluster");
    auto d = std::make_unique<TSetupStatTabCluster_>(owner, logbuch);
    d->gStatistikart->SetEnabled(true);
    const TModalResult r = d->ShowTransparentModal(dynamic_cast<TWinControl*>(owner));
    return r == mrOk ? 1 : Integer(r);
}

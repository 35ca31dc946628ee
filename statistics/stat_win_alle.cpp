/*
 * Shows the statistics panel as a modal dialog and answers its requests for a contact's data. The
 * constructor or InitMitDaten stores the source of the contact and initialises the panel. The show
 * event then fits the window and starts a one-shot timer, whose tick lifts the datennichtok block
 * and fits the window again. Whenever the panel asks, qkStatTabelleGetDaten fills its record from
 * the QSO or, without one, from the preset. A single window is kept behind a role for the log
 * functions; closing it copies the panel's tab into Reiter, which the caller reads after
 * ShowModal.
 */
#include "statistics/stat_win_alle.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/modules.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "log/list/stat_win_alle_rolle.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/messages.h"
#include "tables/districts/iota_table.h"
#include "tables/districts/us_state_county.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/winskal.h"

#include <cmath>
#include <memory>

namespace {

constexpr Integer kHilfeStatWinAlle = 300100005;

// The country of a DXCC code, empty when the prefix table does not know it.
String LandVon(const String& dxcc) {
    // A blank code skips the table. FindeDXCC reports a hit with 0, so any other result gives an
    // empty country, and the callers then show the bare name without brackets.
    if (Trim(dxcc).empty()) return {};
    TdbPrefix p(ePrefix);
    return p.FindeDXCC(dxcc, true) == 0 ? p.Country() : String();
}

}  // namespace

// The members are set in the initialiser list because FormCreate already reads them: Reiter and
// dbProject go to the panel, dbQSO and cluster decide PanelTyp.
TStatWinAlle::TStatWinAlle(TdbQSO* q, TdbProject* p, enumStatTyp r, const TaktStatRec& vorgabe, bool c)
    : TqkForm(Application, false), dbQSO(q), dbProject(p), cluster(c), aktdatenVorgabe(vorgabe), Reiter(r) {
    FormCreate();
}

// oProjecte is tested before Projecte() is used, so without a project list the window starts with
// a null logbook. The other members keep their defaults, which makes PanelTyp return
// eStatTabStatistikEine.
TStatWinAlle::TStatWinAlle() : TqkForm(Application, false), dbProject(oProjecte ? Projecte().getAktProject() : nullptr) {
    FormCreate();
}

// The callback captures this; it is dropped first so that the panel cannot call into a
// half-destroyed window during teardown.
TStatWinAlle::~TStatWinAlle() {
    if (qkStatTabelle) qkStatTabelle->onGetDaten = nullptr;
}

// A QSO takes precedence: with both a QSO and cluster set, the result is still
// eStatTabStatistikQSO.
enumStatTab TStatWinAlle::PanelTyp() const {
    if (dbQSO) return eStatTabStatistikQSO;
    return cluster ? eStatTabClusterEine : eStatTabStatistikEine;
}

void TStatWinAlle::FormCreate() {
    SetName(u"StatWinAlle");
    SetCaption(Uebersetze(u"Statistik-Tabellen"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    SetHelpContext(kHilfeStatWinAlle);
    SetClientSize(471, 495);
    qkStatTabelle = new TqkStatTabelle(this, this);
    qkStatTabelle->SetAlign(alClient);
    qkStatTabelle->Font().SetName(u"Arial");
    qkStatTabelle->Font().SetHeight(-12);
    // Attached before the Init call at the end of this method, so a request made during Init is
    // already answered.
    qkStatTabelle->onGetDaten = [this](enumStatTyp e, TaktStatRec& akt, bool erzwingen) { qkStatTabelleGetDaten(e, akt, erzwingen); };
    TimerFormshow = new TTimer(this);
    TimerFormshow->SetEnabled(false);
    TimerFormshow->SetInterval(1);
    TimerFormshow->OnTimer = [this](TObject* s) { TimerFormshowTimer(s); };
    // The timer tick needs the message loop, so the second fitting runs after the show event has
    // returned.
    OnShow = [this](TObject*) {
        PasseGroesseAn();
        TimerFormshow->SetEnabled(true);
    };
    OnClose = [this](TObject*, TCloseAction&) { Reiter = qkStatTabelle->Reiter; };
    // Key preview lets the form see F1 before the focused control; setting key to 0 consumes it,
    // so the key is not handled a second time.
    OnKeyDown = [](TObject*, Word& key, TShiftState) {
        if (key != VK_F1) return;
        key = 0;
        Application->HelpContext(kHilfeStatWinAlle);
    };
    InitForm();
    if (oWinskal) SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormKv4(this, true, true, nullptr);
    graucolor_gc = clSilver;
    // Both colours must be set before Init receives them. InitMitDaten passes the same stored
    // values again for later showings.
    blaucolor_gc = Grafik().GetColorProzent_gc(oSetups ? Setups().HintergrundColor_gc(true, eFarbschemaNo) : clWhite, 60);
    qkStatTabelle->Init(Reiter, dbProject, PanelTyp(), blaucolor_gc, graucolor_gc, false);
}

// The preset record is copied, but of the QSO only the pointer is kept, so the QSO has to live
// until the showing ends.
void TStatWinAlle::InitMitDaten(TdbQSO* q, TdbProject* p, enumStatTyp r, const TaktStatRec& vorgabe, bool c) {
    dbQSO = q;
    dbProject = p;
    Reiter = r;
    aktdatenVorgabe = vorgabe;
    cluster = c;
    qkStatTabelle->InitVonMaxSize = true;
    // Set before Init so that requests made from here until the timer tick return without touching
    // the panel's record.
    datennichtok = true;
    qkStatTabelle->Init(Reiter, dbProject, PanelTyp(), blaucolor_gc, graucolor_gc, false);
}

// Works in two passes. The window is first enlarged to 90 percent of the screen so that the panel
// can measure itself without being cramped, for example to 900 on a height of 1000. Then the
// client area takes the size the panel reports, and the panel is laid out again for it. A panel
// 400 wide still gets a client width of 440 at a scale of one.
void TStatWinAlle::PasseGroesseAn() {
    bool gesperrt = false;
    {
        TFensterSperre sperre(this, gesperrt, u"TStatWinAlle.PasseGroesseAn");
        try {
            if (oScreenSS) {
                SetWidth(static_cast<Integer>(std::lround(0.9 * ScreenSS().currentwidth(this))));
                SetHeight(static_cast<Integer>(std::lround(0.9 * ScreenSS().currentheight(this))));
            }
            qkStatTabelle->InitVonMaxSize = true;
            qkStatTabelle->UpdateLEStatWin(true, 0, eAktStatNone, false);
            bool geaendert = false;
            panelBreite = qkStatTabelle->panelwidth_;
            panelHoehe = qkStatTabelle->panelheight_;
            if (ClientHeight() != panelHoehe) {
                SetClientHeight(panelHoehe);
                geaendert = true;
            }
            if (ClientWidth() != panelBreite) {
                SetClientWidth(std::max(panelBreite, Wert2ScreenX(440, eFontFaktorWidth)));
                geaendert = true;
            }
            if (geaendert) {
                qkStatTabelle->InitVonMaxSize = false;
                qkStatTabelle->UpdateLEStatWin(true, 0, eAktStatNone, false);
            }
        } catch (const std::exception&) {
            // The window keeps its last size; drawing is unlocked below.
            ProtokolliereAusnahme(u"TStatWinAlle.PasseGroesseAn");
        }
        // Stands outside the try block so that the flag is also reset after an exception or when
        // the size did not change.
        qkStatTabelle->InitVonMaxSize = false;
    }
    UnterdrueckeFlackern(false, false);
}

void TStatWinAlle::TimerFormshowTimer(TObject*) {
    // Switched off first, which makes the timer fire once per showing.
    TimerFormshow->SetEnabled(false);
    datennichtok = false;
    PasseGroesseAn();
}

// The base class rescales the form first; the panel is then updated for the new scale without
// refitting the window.
void TStatWinAlle::DoFormAfterMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi) {
    TqkForm::DoFormAfterMonitorDpiChanged(Sender, OldDpi, NewDpi);
    qkStatTabelle->UpdateLEStatWin(true, 0, eAktStatNone, false);
}

// Works in two steps: the contact's fields are filled first, then the tab in e decides which of
// them becomes statname and which caption is shown.
void TStatWinAlle::qkStatTabelleGetDaten(enumStatTyp e, TaktStatRec& akt, bool) {
    if (datennichtok) return;
    akt.projectFest = dbProject;
    if (dbQSO) {
        TdbQSO& q = *dbQSO;
        const String band = q.LbGet(15), mode = q.LbGet(14);
        // The codes are the first character of their field; an empty field gives 0 instead of
        // reading past the end.
        akt.bandcode = band.empty() ? Char(0) : band[0];
        akt.modecode = mode.empty() ? Char(0) : mode[0];
        akt.mode = q.LbGet(16);
        akt.dxcc = q.LbGet(3);
        akt.ledok = q.LbGet(7);
        akt.leldk = q.LbGet(69);
        akt.lewae = q.LbGet(11);
        akt.lecqz = q.LbGet(4);
        akt.leiota = q.LbGet(10);
        akt.lestate = q.LbGet(8);
        akt.leituz = q.LbGet(21);
        akt.lecountyn = q.LbGet(9);
        akt.lespecial = q.LbGet(38);
        // The ten log fields lie in two ranges: 60 to 65 fill lel[0] to lel[5], and 75 to 78 fill
        // lel[6] to lel[9]. The stLog cases below depend on this order.
        for (Integer i = 0; i < 6; ++i) akt.lel[static_cast<size_t>(i)] = q.LbGet(60 + i);
        for (Integer i = 0; i < 4; ++i) akt.lel[static_cast<size_t>(6 + i)] = q.LbGet(75 + i);
        akt.lecall = q.LbGet(2);
        // Cuts the locator to four characters, so "JO62QM" becomes "JO62"; a shorter or empty one
        // is taken as it is.
        akt.leloc4 = q.LbGet(6).substr(0, 4);
    } else {
        akt.bandcode = aktdatenVorgabe.bandcode;
        akt.modecode = aktdatenVorgabe.modecode;
        akt.statname = aktdatenVorgabe.statname;
        akt.dxcc = aktdatenVorgabe.dxcc;
    }
    // An empty caption is the sign for the last line of this method to fall back to statname, so
    // an old text must not remain.
    akt.caption.clear();
    const bool mitQSO = dbQSO != nullptr;
    // Without a QSO the name comes from the preset and must not be replaced by the tab's field.
    auto mitName = [&](const String& wert) {
        if (mitQSO) akt.statname = wert;
    };
    switch (e) {
    case stDXCC: {
        mitName(akt.dxcc);
        const String land = LandVon(akt.statname);
        akt.caption = land.empty() ? akt.statname : akt.statname + u" (" + land + u")";
        break;
    }
    case stDOK: mitName(akt.ledok); break;
    // Counties are looked up by field 50 but shown with the text of field 9. Without a QSO the
    // caption falls back to the preset name.
    case stCounty:
        if (mitQSO) {
            akt.statname = dbQSO->LbGet(50);
            akt.caption = dbQSO->LbGet(9);
        }
        break;
    case stState: {
        mitName(akt.lestate);
        TdbUSStateCounty t(eUSState, eTreiberSQLite);
        if (!Trim(akt.statname).empty() && t.FindeState(akt.statname)) akt.caption = akt.statname + u" (" + t.Name() + u")";
        break;
    }
    case stIOTA: {
        mitName(akt.leiota);
        TdbIOTA t(eIOTAStd, eTreiberSQLite, eDBFlushNein);
        if (!Trim(akt.statname).empty() && t.FindeNr(akt.statname)) akt.caption = akt.statname + u" (" + t.Name() + u")";
        break;
    }
    case stLoc4: mitName(akt.leloc4); break;
    case stCQ: mitName(akt.lecqz); break;
    case stWAE: {
        mitName(akt.lewae);
        // The name is the WAE entry, but the country is found through the DXCC code of the same
        // contact.
        const String land = LandVon(akt.dxcc);
        akt.caption = land.empty() ? akt.statname : akt.statname + u" (" + land + u")";
        break;
    }
    case stSpecial: mitName(akt.lespecial); break;
    case stLDK: mitName(akt.leldk); break;
    case stITU: mitName(akt.leituz); break;
    case stLog1: case stLog2: case stLog3: case stLog4: case stLog5: case stLog6:
        mitName(akt.lel[static_cast<size_t>(e - stLog1)]);
        break;
    case stLog7: case stLog8: case stLog9: case stLog10:
        // Relies on consecutive enumerators: stLog8 gives 6 + 1 = 7, the element filled from field
        // 76.
        mitName(akt.lel[static_cast<size_t>(6 + e - stLog7)]);
        break;
    case stCall: mitName(akt.lecall); break;
    default: break;
    }
    if (akt.caption.empty()) akt.caption = akt.statname;
}

// =============================================================================================
// The log functions' window: one kept instance, re-initialised for every showing.

namespace {

class TStatWinAlleFenster final : public IStatWinAlle {
public:
    // The reference reiter works both ways: it selects the starting tab and returns the one that
    // was active at closing. The window is built at the first call and reused afterwards.
    void Zeige(TdbQSO* qso, TdbProject* logbuch, enumStatTyp& reiter, const TaktStatRec& vorgabe, bool cluster) override {
        NurUIThread("TStatWinAlleFenster.Zeige");
        if (!fenster_)
            fenster_ = std::make_unique<TStatWinAlle>(qso, logbuch, reiter, vorgabe, cluster);
        else
            fenster_->InitMitDaten(qso, logbuch, reiter, vorgabe, cluster);
        fenster_->ShowModal();
        reiter = fenster_->Reiter;
        // The window keeps no reference to the caller's QSO beyond the showing.
        fenster_->dbQSO = nullptr;
    }
    std::unique_ptr<TStatWinAlle> fenster_;
};

std::unique_ptr<TStatWinAlleFenster> g_fenster;

}  // namespace

void StatWinAlleRegistrieren() {
    NurUIThread("StatWinAlleRegistrieren");
    g_fenster = std::make_unique<TStatWinAlleFenster>();
    // The role refers to the object held by g_fenster, so that object has to exist for as long as
    // the role is registered.
    if (TModulLauf* l = LaufenderModulLauf()) l->Registriere(StatWinAlleRolle(), static_cast<IStatWinAlle&>(*g_fenster));
}

void StatWinAlleAbmelden() {
    NurUIThread("StatWinAlleAbmelden");
    // The role is withdrawn before the object is destroyed; in the opposite order it would refer
    // to freed memory.
    if (TModulLauf* l = LaufenderModulLauf()) l->Abmelden(StatWinAlleRolle());
    g_fenster.reset();
}

bool StatWinAlleLebt() { return g_fenster != nullptr; }

// The window's side of the panes around the entry: taking a DX-cluster spot into the entry, the
// country information with the partner's local time, and the end time from the clock.
#include "entry/window/logeingabe.h"

#include "core/settings/setups.h"
#include "entry/window/le_hooks.h"
#include "entry/window/le_zusatz_intern.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "tables/pictures/landinfo_table.h"
#include "tables/pictures/tables_common.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_records.h"
#include "tables/ref/mode_table.h"

namespace {

// Countries with several time zones, whose country record holds 0: the offset shown.
Integer FesterVersatz(Integer adif) {
    // Whole hours, keyed by the ADIF country number and asked only when the record holds 0. Number
    // 15 with a stored 0 gives 8, while a country not listed keeps 0 and is shown with UTC itself.
    switch (adif) {
        case 15: return 8;
        case 50: return -7;
        case 54: return 2;
        case 130: return 5;
        case 150: return 9;
        case 173: return 11;
        case 291: return -6;
        case 327: return 8;
        case 414: return 2;
        default: return 0;
    }
}

// Restores a flag or resumes a pause however the block is left.
struct TAmEnde {
    // The function runs once per object, at the end of its scope, also when an exception passes
    // through. Copying the object would run it twice, so it is only created in place.
    std::function<void()> f;
    ~TAmEnde() {
        if (f) f();
    }
};

}  // namespace

// Builds or connects the buttons beside the fields. The handlers keep a reference to the window,
// and the new buttons are owned by it, so they don't outlive it.
void BaueSeitenpanes(TLogEingabeAM& w) {
    // The statistics and chat buttons of the panes beside the fields.
    auto bereit = [&w] { return w.forminitok && w.wartimerstart && !w.timerstart2->Enabled(); };
    // The readiness test is copied into the handler but looks at the window afresh on each click,
    // so clicks during the start are ignored until timerstart2 has stopped.
    w.btnLEStats->OnClick = [&w, bereit](TObject*) {
        if (!bereit()) return;
        if (w.LEControlStat) w.LEControlStat->ZeigeStatistik();
        // Resets the modal result, so that this click doesn't close the window with a result.
        w.SetModalResult(mrNone);
    };
    // "F8" and "F4..F7": the call book and the notes of the further data.
    w.btnLECallbook->OnClick = [&w, bereit](TObject*) {
        if (bereit() && w.LEControlExtern) w.LEControlExtern->showCallbook();
    };
    w.btnLENotiz->OnClick = [&w, bereit](TObject*) {
        if (bereit() && w.LEControlExtern) w.LEControlExtern->showNotiz();
    };
    w.btnChat = new TButton(&w);
    // The qualified call goes straight to the TComponent version and bypasses an override in the
    // button class; the caption is set separately below.
    w.btnChat->TComponent::SetName(u"btnChat");
    w.btnChat->SetParent(w.panelChatLeiste);
    w.btnChat->SetAlign(alLeft);
    w.btnChat->SetWidth(70);
    w.btnChat->SetCaption(u"Tandrol");
    // The pane is looked up at the click and not while building, so it may be created later or be
    // absent.
    w.btnChat->OnClick = [&w](TObject*) {
        if (TLEExtern* x = LEExtern(&w)) x->ChatFenster();
    };
    w.btnChatLoeschen->SetHint(Uebersetze(u"Zeile leeren"));
    w.btnChatLoeschen->SetShowHint(true);

    // "F11" to the log pane, in the button bar; only the screen-reader mode shows it.
    w.btnLog = new TButton(&w);
    w.btnLog->TComponent::SetName(u"btnLog");
    // The left part of the button bar is preferred; a layout without it puts the button on the bar
    // itself.
    w.btnLog->SetParent(w.panelbuttonskv4links ? w.panelbuttonskv4links : w.panelbuttons);
    w.btnLog->SetCaption(u"F11");
    w.btnLog->SetHint(Uebersetze(u"zum Zuvuzev"));
    w.btnLog->SetShowHint(true);
    w.btnLog->SetBounds(0, 6, 40, 28);
    // Evaluated once, while building: a later change of the Blinde setting doesn't reach the
    // button from here.
    w.btnLog->SetVisible(oSetups && Setups().getLayout()->Blinde);
    w.btnLog->OnClick = [&w](TObject* s) {
        if (TLELog* l = LELogPane(&w)) l->Activate(true, s);
    };
}

// Takes a spot line into the entry. vonApp only selects the reader of the line and the tracing;
// both readers deliver frequency, call and mode, and everything after that is shared.
void TLogEingabeAM::ClusterUebernahme(const String& zeile, bool vonApp) {
    TLECluster* c = LECluster(this);
    if (!c) return;
    if (vonApp) LEZusatzTrace(u"TLogEingabeAM.TetherUebernahmeCluster in");
    // The earlier state is remembered and put back instead of simply clearing the lock, so a
    // caller that had already locked the cluster still has it locked afterwards.
    const bool sperre = c->ClusterSperre();
    c->SetClusterSperre(true);
    {
        TAmEnde zurueck{[c, sperre] { c->SetClusterSperre(sperre); }};
        double mhz = 0;
        String call, mode;
        const bool ok = vonApp ? c->TetherUebernahmeCluster(zeile, mhz, call, mode)
                               : c->UebernahmeKleinCluster(zeile, mhz, call, mode);
        // The entry is cleared only once the spot has proved usable. A line without a frequency
        // above 0 or with a blank call leaves the current input untouched.
        if (ok && mhz > 0 && !Trim(call).empty()) {
            btnLEClearClickPrim(false);
            TLECat* cat = LECat(this);
            // CAT stays paused while the fields are filled and the radio is set. The guard resumes
            // it when this block ends, which is before the outer guard puts the cluster lock back.
            if (cat) cat->CatPause(true);
            TAmEnde weiter{[cat] {
                if (cat) cat->CatPause(false);
            }};
            String freq = Strings().Double2Str(mhz);
            // The field uses a decimal comma: 14.025 is entered as 14,025.
            for (Char& z : freq)
                if (z == u'.') z = u',';
            Felder.efreq1->SetText(freq);
            // The flag is up for this one assignment only. It must come down again directly after,
            // or calls typed later would still be treated as blocked.
            timerecallchangegesperrt = true;
            Felder.ecall->SetText(Trim(call));
            timerecallchangegesperrt = false;
            Felder.eMode->SetText(mode);
            TdbProject* p = aktdbProjectLE();
            // Without a logbook an empty set of defaults is used, and its values then decide the
            // report and date steps below.
            const TLogVorgabe lv = p ? p->getLogVorgabe_() : TLogVorgabe{};
            const bool xpress = aktlbmode == eLELayoutXPress;
            if (lv.mode59 && oModi) {
                // Mode59 changes the text passed to it, so each report is read from its field,
                // adapted to the mode and written back. The fourth argument is true for the
                // received and false for the sent report.
                String r = Felder.erstr->Text();
                Modi().Mode59(r, mode, xpress, true, AnsiToString(lv.L_.amRSTr.Ansi()));
                Felder.erstr->SetText(r);
                String s = Felder.ersts->Text();
                Modi().Mode59(s, mode, xpress, false, AnsiToString(lv.L_.amRSTs.Ansi()));
                Felder.ersts->SetText(s);
            }
            // The mode is read back from the field instead of using the spot's text, so the radio
            // gets what the entry really shows.
            if (LEControlCat) LEControlCat->FreqModeZuCAT(mhz, Felder.eMode->Text());
            if (lv.UTCtOffset == 99) {
                // The fields just filled must be in the QSO before the date is set there;
                // otherwise filling the editor again would bring back older values.
                EditorInQSO();
                LESet(1, Dates().TodayStringUTC(u"yyyy-mm-dd"));
                QSOinEditor(true);
            } else if (lv.UTCfAuto && lv.UTCfAutoSpeichern) {
                // Both automatic options have to be set for the direct call; in the remaining case
                // the date button is clicked as if by the user.
                btnDatumClickPrim(false);
            } else {
                btnDatum->Click();
            }
            if (Felder.ersts->CanFocus()) Felder.ersts->SetFocus();
        }
    }
    if (vonApp) LEZusatzTrace(u"TLogEingabeAM.TetherUebernahmeCluster out");
}

void TLogEingabeAM::TetherUebernahmeCluster(const String& s) { ClusterUebernahme(s, true); }

void TLogEingabeAM::UpdateLandinfo() {
    // The first label stands for the whole group: once it exists, the other labels and the button
    // are used without a further check.
    if (!llandinfo1) return;
    for (TLabel* l : {llandinfo1, llandinfo6, llandinfo8, llandinfo9, llandinfo10, llandinfo11}) l->SetCaption(String());
    btnLELandinfo2->SetEnabled(false);
    if (Felder.ecall->Text().empty()) return;
    TaktZeitGStn& zeit = Tab().aktZeitGStn;
    // The tab's time data are emptied before the search, so a country that isn't found doesn't
    // keep the offset of the previous one.
    zeit = TaktZeitGStn{};
    const String dxcc = Trim(LEGet(3));
    TdbPrefix* pre = dbPrefixTemp();
    // FindeDXCC answers 0 when it found the country.
    if (!pre || dxcc.empty() || pre->FindeDXCC(dxcc, true) != 0) return;
    // The name from the prefix table, cut to 41 characters, is a first answer. It stays when there
    // is no country record and is replaced when the record has a German name.
    llandinfo1->SetCaption(pre->Country().substr(0, 41));
    const Integer adif = pre->ADIFNr();
    // Without an ADIF number there is no key for the country record, so only the name is shown and
    // the button stays disabled.
    if (adif == 0) return;
    try {
        TdbLandinfo t(eLandinfo, eTreiberSQLite);
        if (!t.FindeNr(adif)) {
            lLocal_Wert->SetCaption(String());
            return;
        }
        const TLandinfo r = t.getRec();
        using kv::detail::LiesShortString;
        btnLELandinfo2->SetEnabled(true);
        if (const String d = LiesShortString(r.Name_deutsch); !d.empty()) llandinfo1->SetCaption(d);
        llandinfo1->SetHint(llandinfo1->Caption());
        llandinfo6->SetCaption(LiesShortString(r.Einwohner));
        llandinfo8->SetCaption(LiesShortString(r.Sprache));
        llandinfo8->SetHint(llandinfo8->Caption());
        const String klub = LiesShortString(r.wwwklub);
        // The club's web address goes first; the general one is shown only when the club has none.
        llandinfo9->SetCaption(klub.empty() ? LiesShortString(r.web) : klub);
        llandinfo9->SetHint(llandinfo9->Caption());
        Integer versatz = r.UTC;
        if (versatz == 0) versatz = FesterVersatz(adif);
        if (Dates().Sommerzeit_eingestellt()) versatz += 1;
        zeit.aktzeitdxcc = pre->DXCC();
        const bool heimat = oSetups && !Setups()._GlobDOKDXCC.empty() && zeit.aktzeitdxcc == Setups()._GlobDOKDXCC;
        // For the home country the computer's own time difference replaces the offset, including
        // the summer hour added above, so that hour isn't counted twice. A difference of -120
        // minutes gives +2.
        if (heimat) versatz = -UTCDiffMinuten / 60;
        zeit.aktzeitoffset = versatz;
        // Brings the sum into one day, also when it is negative. 23:30 UTC with offset 2 is 84600
        // + 7200 = 91800, which leaves 5400, or 01:30. 02:00 UTC with offset -7 is -18000, and
        // adding a day gives 68400, or 19:00.
        const Integer ortszeit = ((Dates().CurrentTimeUTC() + versatz * 3600) % 86400 + 86400) % 86400;
        String caption = Uebersetze(u"Ortszeit");
        if (heimat)
            caption += u" (MEZ) : ";
        else if (r.UTC < 0)
            caption += u": UTC" + IntToStr(r.UTC) + u" =";
        else if (r.UTC == 0)
            caption += u": UTC =";
        else
            caption += u": UTC+" + IntToStr(r.UTC) + u" =";
        llandinfo10->SetCaption(caption);
        const String hhmm = Dates().TimeToTimeString(ortszeit, u"hh:mm");
        llandinfo11->SetCaption(hhmm);
        lLocal_Wert->SetCaption(hhmm);
    } catch (const std::exception&) {
        // An error while reading the record is logged and ends here, so the entry can go on; the
        // labels keep what was set up to that point.
        ProtokolliereAusnahme(u"TLogEingabeAM.UpdateLandinfo");
    }
}

void TLogEingabeAM::SetzeEndzeit() {
    EditorInQSO();
    // During a round entry the end time is left alone, but the editor is still stored and filled
    // again.
    if (!InRundenEingabe()) LESet(37, Dates().CurrentTimeStringUTC(u"hh:mm"));
    QSOinEditor(true);
}

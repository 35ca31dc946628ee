// A spot picked in the DX cluster window becomes a new QSO in the entry: frequency, call, IOTA and
// mode into the fields, the reports adapted to the mode, the rig tuned, date and time set, and
// the call post-processed as if it had been typed.
#include "entry/panes/logeingam_fkt.h"

#include "entry/window/le_hooks.h"
#include "foundation/dates.h"
#include "platform/rtl/sysutils.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"

#include <cstdio>

bool LESprechfunkMode(const String& mode) {
    for (const char16_t* m : {u"SSB", u"USB", u"LSB", u"FM", u"AM", u"DV"})
        if (mode == m) return true;
    return false;
}

String LERapportFuerMode(const String& rapport, const String& mode) {
    const bool phone = LESprechfunkMode(mode);
    String r = rapport;
    if (r == u"599" && phone) r = u"59";
    if (r == u"59" && !phone) r = u"599";
    return r;
}

void TLogeingamFkt::UebernahmeAusCluster(TLogEingabeAM* LE, double freq, const String& call, const String& iota,
                                         const String& mode) {
    if (!LE) return;
    TLEFelder& f = LE->Felder;
    LE->btnLEClearClickPrim(false);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", freq);
    String fs;
    for (const char* c = buf; *c; ++c) fs += static_cast<char16_t>(*c == '.' ? ',' : *c);
    while (!fs.empty() && fs.back() == u'0') fs.pop_back();
    if (!fs.empty() && fs.back() == u',') fs.pop_back();
    f.efreq1->SetText(fs);
    const bool gesperrt = LE->timerecallchangegesperrt;
    LE->timerecallchangegesperrt = true;
    f.ecall->SetText(call);
    LE->timerecallchangegesperrt = gesperrt;
    f.eIOTANr->SetText(iota);
    f.eMode->SetText(mode);
    // The entry's own logbook decides (not the active one).
    TdbProject* p = LE->aktdbProjectLE();
    const TLogVorgabe* lv = p ? &p->neuRecProject().LogVorgabe : nullptr;
    if (lv && lv->mode59) {
        f.erstr->SetText(LERapportFuerMode(f.erstr->Text(), f.eMode->Text()));
        f.ersts->SetText(LERapportFuerMode(f.ersts->Text(), f.eMode->Text()));
    }
    if (LE->LEControlCat) LE->LEControlCat->FreqModeZuCAT(freq, f.eMode->Text());
    if (lv && lv->UTCtOffset == 99) {
        // The record and its field, so that the post-processing that reads the fields keeps it.
        const String heute = Dates().TodayStringUTC(u"yyyy-mm-dd");
        if (TdbQSO* q = LE->aktdbQSOLEHaupt()) q->LbSet(1, heute);
        if (f.eDate) f.eDate->SetText(heute);
    } else if (lv && lv->UTCfAuto && lv->UTCfAutoSpeichern) {
        LE->btnDatumClickPrim(false);
    } else if (LE->btnDatum) {
        LE->btnDatum->Click();
    }
    LE->Post_Edit(f.ecall);
}

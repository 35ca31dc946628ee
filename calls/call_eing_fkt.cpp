/*
 * Does the table and call-book work for the call entry window and keeps nothing between calls:
 * each method opens its note, project or QSO table locally or works on the record handed in. The
 * call-book methods share the last result held by WebCallFkt, so a look-up such as the one in
 * GetCallbookCB comes before DatenAusCallbook or CallbookInNotizSpeichern.
 * ErstelleDatenCallCBEingFkt must run before the accessor, which dereferences the object directly.
 */
#include "calls/call_eing_fkt.h"

#include "calls/web_call_fkt.h"
#include "core/settings/setups.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_tabelle.h"

#include <cmath>
#include <memory>

namespace {
std::unique_ptr<TDatenCallCBEingFkt> g_fkt;
}  // namespace

TDatenCallCBEingFkt& DatenCallCBEingFkt() { return *g_fkt; }
void ErstelleDatenCallCBEingFkt() { g_fkt = std::make_unique<TDatenCallCBEingFkt>(); }
void EntferneDatenCallCBEingFkt() { g_fkt.reset(); }

TBildPlatz BildImPanel(Integer bildW, Integer bildH, Integer panelW, Integer panelH) {
    TBildPlatz p;
    // A size of zero or less returns the default place, 0 × 0 and stretched, and keeps the
    // divisions below from dividing by zero.
    if (bildW <= 0 || bildH <= 0 || panelW <= 0 || panelH <= 0) return p;
    // A square panel is filled along the picture's longer side, also by a smaller picture: 400 ×
    // 300 in 200 × 200 becomes 200 × 150 with Top 25.
    if (panelW == panelH) {
        if (bildW > bildH) {
            p.Width = panelW;
            p.Height = static_cast<Integer>(std::trunc(static_cast<double>(bildH) * p.Width / bildW));
        } else {
            p.Height = panelH;
            p.Width = static_cast<Integer>(std::trunc(static_cast<double>(bildW) * p.Height / bildH));
        }
    } else {
        // a and b say how often the picture exceeds the panel in width and height; the larger one
        // sets the scale. 592 × 300 in 296 × 200 gives a = 2, b = 1.5, so 296 wide and 200 * 1.5 /
        // 2 = 150 high. If both are below 1, the picture keeps its own size.
        const double a = static_cast<double>(bildW) / panelW, b = static_cast<double>(bildH) / panelH;
        if (a < 1 && b < 1) {
            p.Stretch = false;
            p.Width = bildW;
            p.Height = bildH;
        } else if (a > b) {
            p.Width = panelW;
            p.Height = static_cast<Integer>(std::trunc(panelH * b / a));
        } else {
            p.Width = static_cast<Integer>(std::trunc(panelW * a / b));
            p.Height = panelH;
        }
    }
    p.Top = (panelH - p.Height) / 2;
    p.Left = (panelW - p.Width) / 2;
    return p;
}

String TDatenCallCBEingFkt::GetCallNotiz(const String& call) {
    TdbCall n(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
    return n.FindeCall(call, true) ? n.Notiz() : String();
}

void TDatenCallCBEingFkt::SaveCallNotiz(const String& call, const String& notiz) {
    TdbCall n(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
    if (n.FindeCall(call, false)) {
        if (notiz.empty()) {
            n.Loesche();
            return;
        }
        n.SetNotiz(notiz);
        n.Change(eDBChangeStd);
        return;
    }
    if (notiz.empty()) return;
    // Not found: the record is emptied first, so the new note record carries just the call and the
    // text.
    n.Clear();
    n.SetCall(call);
    n.SetNotiz(notiz);
    n.Add(eDBAddStd);
}

void TDatenCallCBEingFkt::GetCallbookCB(bool MitMeld, TDatenCallCBEingRec& rec) {
    rec.eCall_text = Trim(rec.eCall_text);
    if (Trim(Setups().getExtern()->Callbook.EinCB[1].Pfad).empty()) return;
    const String basis = Prefix().CallAusCall(rec.eCall_text);
    if (!WebCallFkt().sucheundParseRAC(basis, MitMeld)) return;
    // The answer counted from 0: element n is entry n + 1 of the result.
    const TCallDataStrings r = WebCallFkt().LastResultRACKopie();
    auto w = [&r](int n) { return r[static_cast<std::size_t>(n + 1)]; };
    rec.eCBQTH_text = w(1);
    rec.eCBCity_text = w(3);
    rec.eCBZIP_text = w(4);
    rec.eCBState_text = w(5);
    rec.eCBLong_caption = w(9);
    rec.eCBLat_caption = w(10);
    rec.eCBAreaCode_caption = w(11);
    rec.eCBCounty__text = w(12);
    rec.eCBTimezone_caption = w(13);
    rec.eCBBirth_caption = w(14);
    rec.eCBCountry_text = w(16);
}

void TDatenCallCBEingFkt::DatenAusCallbook(TdbCall& db) {
    WebCallFkt().CallBookInCallBuch(&db, nullptr);
    db.Change(eDBChangeStd);
}

void TDatenCallCBEingFkt::CallbookInNotizSpeichern(TdbCall& db) {
    WebCallFkt().CallbookInNotiz();
    db.Change(eDBChangeStd);
}

String TDatenCallCBEingFkt::LogZeile(const String (&werte)[9], const String& logbuch) {
    String z;
    // Nine values, each closed by a semicolon, and the logbook name make ten columns; index 7 is
    // the one cut to 20 characters.
    for (int i = 0; i < 9; ++i) z += (i == 7 ? werte[i].substr(0, 20) : werte[i]) + u";";
    return z + logbuch;
}

void TDatenCallCBEingFkt::FuelleLogListe(const String& call, TStrings& liste) {
    const String gesucht = Trim(call);
    if (gesucht.empty()) return;
    const String basis = Prefix().CallAusCall(gesucht);
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    for (bool ok = p.Erste(1, eDBLimitAll, String()); ok; ok = p.Naechste(false, true)) {
        TdbQSO q(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (bool da = SearchCall_(q, basis, eDBLimitAll, eDBSearchCheckedGleich, String()); da; da = q.Naechste(true, true)) {
            // The search starts at the base call and reads on in order; the first QSO with another
            // base call ends this logbook, and the next project follows.
            if (Prefix().CallAusCall(Trim(q.LbGet(2))) != gesucht) break;
            const String werte[9] = {q.LbGet(1),  q.LbGet(28), q.LbGet(16), q.LbGet(17), q.LbGet(13),
                                     q.LbGet(12), q.LbGet(6),  q.LbGet(19), q.LbGet(20)};
            liste.Add(LogZeile(werte, p.Name()));
        }
    }
}

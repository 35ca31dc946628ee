/*
 * Turns incoming cluster spots into a short rolling list and shows it in the labels of the QSO
 * entry. UpdateClusterKlein filters a spot, shifts the stored lines, has the free functions build
 * text and colour, and passes the list to Zeige for painting. Text, colour and hand flag live in
 * parallel arrays that survive while no entry window exists, so the labels are only a copy.
 * LoescheClusterKlein empties that store and can put waiting messages into the labels.
 */
#include "cluster/cluster_klein.h"

#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "entry/panes/cluster_ctrl.h"
#include "entry/window/logeingabe.h"
#include "entry/window/modul_le.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_grafik.h"

TClusterKlein* oClusterKlein = nullptr;

TClusterKlein& ClusterKlein() { return Gestartet(oClusterKlein, "TClusterKlein"); }

namespace {

// Cuts or pads with blanks to exactly n characters, which keeps the columns of a line aligned.
String Breite(const String& s, std::size_t n) {
    String r = s.substr(0, n);
    r.resize(n, u' ');
    return r;
}

bool Nacht() {
    const enumFarbschema s = LayoutObjekt().Farbschema();
    return s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7;
}

// The small list of the QSO entry while it is active.
TLEKleinCluster* EntryListe(bool karte) {
    // The entry module's object lives only while its module runs; the window only while shown.
    TLogEingabeAM* w = oKVModulLEFkt ? oKVModulLEFkt->kvlogeingabeam : nullptr;
    if (!w || !w->aktiv) return nullptr;
    // With karte set, the small window must also be visible. Updates pass false and so fill the
    // labels even while it is hidden.
    if (karte && (!w->FensterKleinCluster || !w->FensterKleinCluster->Visible())) return nullptr;
    TLEControlCluster* c = LEClusterCtrl(w);
    return c ? &c->KleinListe() : nullptr;
}

}  // namespace

// The result is eight characters wide in every case, blanks if no frequency is found. "DX de
// K1ABC:     14025.0  JA1XYZ" is cut after the colon, the first word is "14025.0", and one blank
// is put in front.
String ClusterKleinFrequenz(const String& s) {
    const std::size_t de = UpperCase(s).find(u"DX DE");
    if (de == String::npos) return String(8, u' ');
    String r = Trim(s.substr(de + 5));
    if (const std::size_t p = r.find(u":  "); p != String::npos) {
        r = Trim(r.substr(p + 1));
    } else {
        // A frequency glued to the colon, as in "K1ABC:14025.0 JA1XYZ", first gets a blank so that
        // the next step can cut there too.
        if (const std::size_t p1 = r.find(u':'); p1 != String::npos && r.find(u": ") == String::npos)
            r.insert(p1 + 1, u" ");
        if (const std::size_t p2 = r.find(u": "); p2 != String::npos) r = Trim(r.substr(p2 + 1));
    }
    const std::size_t b = r.find(u' ');
    // The word counts only if a blank follows it; otherwise wort stays empty and the result is
    // blanks.
    const String wort = b == String::npos ? String() : r.substr(0, b);
    String z;
    for (Char c : wort)
        if ((c >= u'0' && c <= u'9') || c == u'.' || c == u',') z += c;
    if (z.empty()) return String(8, u' ');
    if (z.size() < 8) z = String(8 - z.size(), u' ') + z;
    return z.substr(0, 8);
}

String ClusterKleinZeile(const TdbCluster& t, Byte reihenfolge) {
    const String s = t.getS();
    // Lines that are not DX spots keep their own wording; only a leading "DX de" sender up to the
    // first colon is dropped.
    if (t.DX() != u'J') {
        if (s.starts_with(u"DX de")) {
            const std::size_t p = s.find(u':');
            return p == String::npos ? Trim(s) : Trim(s.substr(p + 1));
        }
        return s;
    }
    String fuenf;
    // The third column depends on the setting: 1 gives the time in 5 characters, 2 the IOTA in 6,
    // any other value the DXCC in 3.
    if (reihenfolge == 1) fuenf = Breite(Dates().TimeToTimeString(t.Zeit(), u"hh:mm"), 5);
    else if (reihenfolge == 2) fuenf = Breite(t.IOTA(), 6);
    else fuenf = Breite(t.DXCC(), 3);
    const Char mode = t.clModecode();
    return Breite(t.DXCall(), 10) + u" " + ClusterKleinFrequenz(s) + u" " + fuenf + String(40, u' ') +
           (mode ? String(1, mode) : String());
}

// Alarm outranks DX, and DX outranks Option F. hand tells the caller whether the line offers the
// double click; only plain lines get false. TColor holds blue in the high byte, so 0x0000FF is red
// and 0xFF0000 blue.
TColor ClusterKleinFarbe(const TdbCluster& t, const ToSetupCluster& c, bool& hand) {
    hand = true;
    const ToSetupClusterFarben& f = c.Farben;
    const bool imAlarm = c.Anzeige.LEKleinAlarm;
    if (t.Alarm() == u'J') {
        TColor r = 0x0000FF;
        if (t.DX() != u'J' && t.Suche() != u'J') {
            // A configured colour is used only if it differs from that of a neighbouring group; if
            // both are equal, red stays. With LEKleinAlarm on, the InAlarm colour is tested last
            // and so wins.
            if (f.FontAlarmColorSonst_gc != f.FontAlarmColorDX_gc) r = f.FontAlarmColorSonst_gc;
            if (imAlarm && f.FontAlarmInAlarmColorSonst_gc != f.FontAlarmInAlarmColorDX_gc)
                r = f.FontAlarmInAlarmColorSonst_gc;
        } else if (t.Suche() == u'J') {
            if (f.FontAlarmColorSuche_gc != f.FontAlarmColorSonst_gc) r = f.FontAlarmColorSuche_gc;
            if (imAlarm && f.FontAlarmInAlarmColorSuche_gc != f.FontAlarmInAlarmColorSonst_gc)
                r = f.FontAlarmInAlarmColorSuche_gc;
        } else {
            if (f.FontAlarmColorDX_gc != f.FontAlarmColorSonst_gc) r = f.FontAlarmColorDX_gc;
            if (imAlarm && f.FontAlarmInAlarmColorDX_gc != f.FontAlarmInAlarmColorSonst_gc)
                r = f.FontAlarmInAlarmColorDX_gc;
        }
        return r;
    }
    if (t.DX() == u'J') return 0xFF0000;
    if (t.Option() == u'F') return 0x800000;
    hand = false;
    return 0;
}

void TClusterKlein::UpdateClusterKlein(TdbCluster* t, bool ruht) {
    if (!t || ruht) return;
    // n indexes the arrays below, so a value outside 1 to 15 falls back to 6.
    if (MaxLabelLEKlein < 1 || MaxLabelLEKlein > 15) MaxLabelLEKlein = 6;
    const ToSetupCluster& c = *Setups().getCluster();
    const ToSetupClusterAnzeige& a = c.Anzeige;
    const bool nimm = (a.LEKleinAlle && !t->getS().empty()) || (a.LEKleinDX && t->DX() == u'J') ||
                      (a.LEKleinAlarm && t->Alarm() == u'J');
    const auto n = std::size_t(MaxLabelLEKlein);
    if (nimm) {
        // Slots count from 1, with the oldest line on top. All move up by one, then the new spot
        // goes into slot n; with n = 6, the old slot 6 is now in 5.
        for (std::size_t i = 1; i < 15; ++i) {
            text_[i] = text_[i + 1];
            farbe_[i] = farbe_[i + 1];
            hand_[i] = hand_[i + 1];
        }
        text_[n] = ClusterKleinZeile(*t, a.Kleinreihenfolge);
        bool hand = false;
        TColor f = ClusterKleinFarbe(*t, c, hand);
        // The dimmed colour is what gets stored, so lines already in the list keep their colour
        // when the scheme changes.
        if (Nacht()) f = Grafik().GetColorProzent_gc(f, 60);
        farbe_[n] = f;
        hand_[n] = hand;
    }
    // While nothing has been accepted since the last clearing, this return keeps the waiting
    // messages in the labels from being overwritten with empty text.
    if (text_[n].empty()) return;
    if (TLEKleinCluster* k = Ziel ? Ziel(false) : EntryListe(false)) Zeige(*k);
}

void TClusterKlein::Zeige(TLEKleinCluster& k) {
    const bool themes = LayoutObjekt().UseThemes();
    if (themes && k.pFensterKleinCluster)
        k.pFensterKleinCluster->SetColor(LayoutObjekt().ColorSwitch_gc(k.pFensterKleinCluster->Color(), u"Grid", u"Zelle"));
    const String doppelklick = Uebersetze(u"Übernahme in das Log mit Doppelklick.");
    for (std::size_t i = 1; i <= 15; ++i) {
        // The labels count from 0 but the stored lines from 1, hence the offset.
        TLabel* l = k.lcluster[i - 1];
        if (!l) continue;
        if (themes) l->SetTransparent(true);
        l->SetCaption(text_[i]);
        l->SetShowHint(true);
        l->SetHint(hand_[i] ? text_[i] + u" " + doppelklick : text_[i]);
        l->Font().SetColor(farbe_[i]);
        l->SetCursor(hand_[i] ? crHandPoint : crDefault);
        // Under a flood the labels repaint with the next paint; their texts are set per spot.
        l->Invalidate();
    }
}

void TClusterKlein::LoescheClusterKlein(bool quelleOffen) {
    // The store is emptied before the window is looked up, so old lines are gone even if no list
    // is visible.
    for (std::size_t i = 1; i <= 15; ++i) {
        text_[i].clear();
        farbe_[i] = 0;
    }
    TLEKleinCluster* k = Ziel ? Ziel(true) : EntryListe(true);
    if (!k) return;
    for (TLabel* l : k->lcluster) {
        if (!l) continue;
        l->SetCaption(String());
        l->SetHint(String());
        l->SetShowHint(true);
        l->Font().SetColor(0);
    }
    if (!quelleOffen) return;
    const ToSetupClusterAnzeige& a = Setups().getCluster()->Anzeige;
    // These messages go into the labels only, not into text_, so the first accepted spot replaces
    // them through Zeige.
    if (k->lcluster[0]) k->lcluster[0]->SetCaption(Uebersetze(u"Cluster auf Empfang..."));
    String text;
    // -1 means the panel keeps its colour, as it does for both DX cases and when no filter is on.
    TColor panel = -1;
    if (a.LEKleinAlle) {
        text = u"warte auf Meldungen...";
        panel = 0x02D0FCFB;
    } else if (a.LEKleinDX && a.LEKleinAlarm) {
        text = u"warte auf DX+Alarm...";
    } else if (a.LEKleinDX) {
        text = u"warte auf DX-Spots...";
    } else if (a.LEKleinAlarm) {
        text = u"warte auf Alarm-Spots...";
        panel = 0x02E2E9FC;
    }
    if (k->lcluster[1] && !text.empty()) k->lcluster[1]->SetCaption(Uebersetze(text));
    if (panel != -1 && k->pFensterKleinCluster)
        k->pFensterKleinCluster->SetColor(LayoutObjekt().UseThemes()
                                              ? LayoutObjekt().ColorSwitch_gc(panel, u"Grid", u"Zelle")
                                              : panel);
}

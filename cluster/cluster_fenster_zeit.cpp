// TClusterBrow: the supervision tick, the link's messages, the spot ring, the text line, sending,
// the monitor choice, the worked/confirmed table and the right-hand panel's hooks.
#include "cluster/cluster_fenster.h"

#include "cluster/cluster_brow.h"
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_modul.h"
#include "cluster/cluster_tabellen.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/panes/logeingam_fkt.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "foundation/screen_service.h"
#include "ui/widgets/bild_ressourcen.h"
#include "foundation/string_toolkit.h"
#include "platform/gfx/imagecollection.h"
#include "platform/rtl/classes.h"
#include "platform/sys/paths.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/districts/iota_table.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project_list.h"
#include "tables/ref/locator.h"
#include "tables/ref/mode_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/qk_grafik.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Does nothing while no link object exists, so the handlers below can log without checking for it
// first.
void Prot(const String& s, bool fehler = false) {
    if (oclusterss) Clusterss().ssProt(s, fehler);
}
void ClTrace(const String& s) {
    if (oProgrammFkt) ProgrammFkt().SQLMonitor(s);
}
bool NeuLayout() { return KV7Fkt(eKV7FktNurNeuLayout); }

// Writes only what differs (the tick runs five times a second).
void Sichtbar(TControl* c, bool v) {
    if (c && c->Visible() != v) c->SetVisible(v);
}
void Sichtbar(TMenuItem* m, bool v) {
    if (m && m->Visible() != v) m->SetVisible(v);
}
void SetzeText(TLabel* l, const String& s) {
    if (l && l->Caption() != s) l->SetCaption(s);
}
void SetzeText(TButton* b, const String& s) {
    if (b && b->Caption() != s) b->SetCaption(s);
}

// The name is joined to the folder as it is, with no separator put in between, so DirTemp() has to
// end in one.
String HistorieDatei() { return Setups().DirTemp() + u"KVCLUSTERTEXT.TXT"; }

// A day in hundredths of a second, 8640000; the unit of a message's time of day and of the entry
// ages in the ring.
constexpr Integer kTagHundertstel = 24 * 3600 * 100;

}  // namespace

// ------------------------------------------------------------------------------------------------
// pure parts

bool ClusterRingNimm(std::array<clRingRec, 301>& ring, const String& m, Integer zeichneZeit,
                     const std::function<void(double, double, Integer&, Integer&)>& lage) {
    // Splits a message of the form "time;flag+locator;band;mode;info;:line".
    // "4320000;JJO31;b;m;text;:17" gives f = 4320000, JJO31, b, m, text, 17. The part behind ";:"
    // is cut off first, so its own semicolons cannot add fields.
    std::vector<String> f;
    String flagloc;  // the alarm flag (a blank when none) and the locator, untrimmed
    {
        String rest = m;
        const auto z = rest.find(u";:");
        const String zeile = z == String::npos ? String() : rest.substr(z + 2);
        if (z != String::npos) rest = rest.substr(0, z);
        size_t a = 0;
        while (true) {
            const auto b = rest.find(u';', a);
            const String feld = rest.substr(a, b == String::npos ? String::npos : b - a);
            // Taken before the trim: the first character is the flag, and a blank there means no
            // alarm. Trimming " JO31" would move the J of the locator into the flag's place and
            // raise an alarm.
            if (f.size() == 1) flagloc = feld;
            f.push_back(Trim(feld));
            if (b == String::npos) break;
            a = b + 1;
        }
        // A short message is filled up with empty fields, so f[0] to f[4] can be read below
        // without further checks. The line number is appended after them and is therefore the last
        // element.
        f.resize(std::max<size_t>(f.size(), 5));
        f.push_back(Trim(zeile));
    }
    Integer zeit = 0;
    // Only a field made up of digits counts as a time; anything else, a sign included, leaves 0,
    // which is midnight. StrToIntDef also gives 0 for digits that do not fit an Integer.
    if (!f[0].empty() && std::all_of(f[0].begin(), f[0].end(), [](Char c) { return c >= u'0' && c <= u'9'; }))
        zeit = StrToIntDef(f[0], 0);
    // "JJO31" is an alarm at JO31, " JO31" the same place without one.
    const bool alarm = !flagloc.empty() && flagloc[0] == u'J';
    const String loc = flagloc.size() > 1 ? Trim(flagloc.substr(1)) : String();
    double lon = 0, lat = 0;
    // Leaves before the ring is touched: a message whose locator is missing or cannot be converted
    // neither ages nor displaces any entry.
    if (loc.empty() || !oLocator || !Locator().Loc2Grad(loc, lon, lat)) return false;
    Integer x = 0, y = 0;
    if (lage) lage(lon, lat, x, y);
    // The drawing time is in minutes; zero or less means 15. One minute is 6000 hundredths, so 15
    // minutes allow an age of up to 90000.
    if (zeichneZeit <= 0) zeichneZeit = 15;
    // Slots 1 to 300 are in use, slot 0 is not, and an empty komplettmeldung marks a free slot.
    // This pass clears the expired entries and the one with the new message's locator, so that a
    // place holds its latest spot only.
    for (Integer i = 1; i <= 300; ++i) {
        clRingRec& e = ring[size_t(i)];
        if (e.komplettmeldung.empty()) continue;
        // A time of day earlier than the entry's is the next day's.
        Integer alter = zeit - e.zeit;
        // Entry at 23:55 (8610000), message at 00:05 (30000): the difference is -8580000, plus a
        // day 60000, which is ten minutes.
        if (alter < 0) alter += kTagHundertstel;
        if (alter > zeichneZeit * 6000 || e.loc == loc) e = clRingRec{};
    }
    // Closes the gaps and keeps the order, oldest first. `frei` is the next slot to fill and ends
    // one behind the last used slot, so with 300 entries it is 301.
    Integer frei = 1;
    for (Integer i = 1; i <= 300; ++i)
        if (!ring[size_t(i)].komplettmeldung.empty()) {
            if (i != frei) {
                ring[size_t(frei)] = std::move(ring[size_t(i)]);
                // A moved-from string has no guaranteed content. Without the reset the old slot
                // might still look occupied.
                ring[size_t(i)] = clRingRec{};
            }
            ++frei;
        }
    // A full ring gives up its oldest entry: slots 2 to 300 move down by one and the new message
    // takes slot 300.
    if (frei > 300) {
        for (Integer i = 1; i < 300; ++i) ring[size_t(i)] = std::move(ring[size_t(i + 1)]);
        frei = 300;
    }
    clRingRec& e = ring[size_t(frei)];
    // Slot 300 may just have been moved from, so the record starts from its defaults before the
    // fields are set.
    e = clRingRec{};
    e.komplettmeldung = m;
    e.x = x;
    e.y = y;
    e.zeit = zeit;
    e.long_ = lon;
    e.lat = lat;
    e.loc = loc;
    e.alarm = alarm;
    // Read from the end and not by index, because a message with more than five fields pushes the
    // line number further back.
    e.zeile = StrToIntDef(f.back(), 0);
    e.band_ = f[2].empty() ? Char(0) : f[2][0];
    const Char code = f[3].empty() ? Char(0) : f[3][0];
    // The drawing class of the mode: 0 for CW, 2 for phone, 4 for FT8 and FT4, 3 for all others
    // and when there is no mode table. The group is asked first, so the two names are compared
    // only for codes outside CW and phone.
    e.mode = 3;
    if (oModi) {
        const enumModeGruppe g = Modi().GetModeGruppe(code);
        if (g == eModeGruppeCW) e.mode = 0;
        else if (g == eModeGruppePhone) e.mode = 2;
        else if (code != 0 && (code == Modi().GetModeCode(u"FT8") || code == Modi().GetModeCode(u"FT4"))) e.mode = 4;
    }
    e.info = f[4];
    return true;
}

// Turns the entry's MHz text, with comma or point, into kHz with at least one decimal and no
// needless zeros: "14,074" becomes "14074.0" and "14,0745" becomes "14074.5".
String ClusterSendeFrequenz(const String& mhz) {
    String t = mhz;
    std::replace(t.begin(), t.end(), u',', u'.');
    // The product can be off in the last binary digits. Printing seven decimals rounds that away
    // before the zeros are stripped.
    const double khz = Strings().Str2Double(t) * 1000.0;
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.7f", khz);
    String s;
    for (const char* p = puffer; *p; ++p) s += Char(*p);
    if (s.find(u'.') != String::npos) {
        while (!s.empty() && s.back() == u'0') s.pop_back();
        // After the stripping "14074.0000000" is "14074." and needs the zero back. "14074.5" gets
        // one too many here, and the last step takes it off again, since the character before it
        // is not the point.
        s = Trim(s) + u"0";
        s.erase(std::remove(s.begin(), s.end(), u' '), s.end());
        if (s.size() >= 3 && s.back() == u'0' && s[s.size() - 2] != u'.') s.pop_back();
    }
    return s;
}

// Makes the line that goes out: at most 255 characters, commas as points, a leading "esc" in
// capitals. Only the two Internet sources get a line end, added after the cut, so it is not lost
// on a long text.
AnsiString ClusterTextZeile(const String& text, enumDCD quelle) {
    String s = text.substr(0, 255);
    std::replace(s.begin(), s.end(), u',', u'.');
    if (UpperCase(s).rfind(u"ESC", 0) == 0) s = u"ESC" + s.substr(3);
    AnsiString a = StringToAnsi(s);
    if (quelle == eDCD_Telnet1 || quelle == eDCD_Telnet2) a += "\r\n";
    return a;
}

// Keeps the history with the newest text first, without doubles and at most 20 long. Into A, B, C
// the text C gives C, A, B, while a new D gives D, A, B, C.
void ClusterTextHistorie(std::vector<String>& zeilen, const String& text) {
    // Has to come first, because front() below must not be called on an empty vector.
    if (zeilen.empty()) {
        zeilen.push_back(text);
        return;
    }
    const auto p = std::find(zeilen.begin(), zeilen.end(), text);
    // Moves the found element to the front and the ones before it one place back; the rest stays.
    // The insert below then finds the text in front and adds nothing.
    if (p != zeilen.end()) std::rotate(zeilen.begin(), p, p + 1);
    if (zeilen.front() != text) zeilen.insert(zeilen.begin(), text);
    if (zeilen.size() > 20) zeilen.resize(20);
}

// ------------------------------------------------------------------------------------------------
// supervision

Integer TClusterBrow::LampenTag() const { return imgVerbindung_KV7 ? imgVerbindung_KV7->Tag() : 0; }

// Lamp states: 0 grey, 1 light green, 2 dark green. WMClusterStatus sets 1, and the next
// supervision tick makes it 2 or 0 by the connection, so 1 is only a short flash.
void TClusterBrow::SetzeLampe(Integer tag) {
    // Both memories have to agree for the shortcut; when either differs, the pictures are loaded
    // again.
    if (imgVerbindung_KV7->Tag() == tag && lampenTag_ == tag) return;
    imgVerbindung_KV7->SetTag(tag);
    imgVerbindung_alt->SetTag(tag);
    lampenTag_ = tag;
    if (imgVerbindung_alt->Visible())
        if (TFormBildressourcen* res = BildressourcenFkt().Allg())
            if (const TGraphic* g = res->Grafik(tag == 0   ? u"imgleuchtpunktgraupng15"
                                                : tag == 1 ? u"imgleuchtpunkthgruenpng15"
                                                           : u"imgleuchtpunktgruenpng15"))
                imgVerbindung_alt->Picture().Assign(g);
    if (!imgVerbindung_KV7->Visible() || !oProgrammFkt) return;
    const enumFarbschema s = Setups().AktFarbschema();
    // The picture name is built from state and colour scheme: state 1 in the night scheme gives
    // "Schalter\LED_hellgruen_n". Schemes other than night and contrast use "_b".
    const String endung = s == eFarbschemaNachtKV7 ? u"_n" : s == eFarbschemaKontrastKV7 ? u"_k" : u"_b";
    const String name = String(tag == 0 ? u"Schalter\\LED_grau" : tag == 1 ? u"Schalter\\LED_hellgruen"
                                                                           : u"Schalter\\LED_dunkelgruen") + endung;
    if (TImageCollection* c = ProgrammFkt().imagecollectionrechts()) {
        const Integer h = Wert2ScreenX(15, eFontFaktorHeight);
        if (std::unique_ptr<TBitmap> b = c->GetBitmap(name, h, h)) imgVerbindung_KV7->Picture().Assign(b.get());
    }
}

TMenuItem* TClusterBrow::GetClusterMonitorAnzeigeItem_(enumDCD q) {
    switch (q) {
        case eDCD_TNC: return menClusterMonitorTNC;
        case eDCD_Telnet1: return menClusterMonitorTelnet1;
        case eDCD_Telnet2: return menClusterMonitorTelnet2;
        case eDCD_ClusterCloud: return menClusterMonitorVUZazuv;
        default:
            // The index is the distance from eDCD_Digi1, so the five Digi values must stay
            // consecutive in the enum and in the order of the menu array.
            if (q >= eDCD_Digi1 && q <= eDCD_Digi5) return menClusterMonitorDigi[size_t(q - eDCD_Digi1)];
            return nullptr;
    }
}

// Of the Digi sources only the first has a button. The callers must expect null for the others.
TqkBitBtn* TClusterBrow::GetClusterQuellenSchalter(enumDCD q) {
    switch (q) {
        case eDCD_TNC: return btnclusterTNC;
        case eDCD_Telnet1: return btnClusterTelnet1;
        case eDCD_Telnet2: return btnClusterTelnet2;
        case eDCD_ClusterCloud: return btnClusterCloud;
        case eDCD_Digi1: return btnClusterDigi1;
        default: return nullptr;
    }
}

// Brings the menu item, button, radio button and monitor caption of one source in line with the
// link. Called for each listed source on every tick, it changes only what differs.
void TClusterBrow::QuellenSchritt(enumDCD q, bool konfiguriert, const String& label) {
    const bool offen = Clusterss().isopen(q);
    TMenuItem* m = GetClusterMonitorAnzeigeItem_(q);
    if (m) {
        if (offen) {
            // While no source is chosen, the first open one in the order of the calls becomes the
            // monitored one. This comes before the check marks and the caption, which already go
            // by the new value.
            if (aktgeraet == eDCD_Alle) aktgeraet = q;
            if (!m->Enabled()) m->SetEnabled(true);
            if (m->Checked() != (q == aktgeraet)) m->SetChecked(q == aktgeraet);
        } else {
            if (m->Checked()) m->SetChecked(false);
            if (m->Enabled()) m->SetEnabled(false);
        }
        Sichtbar(m, konfiguriert);
    }
    if (TqkBitBtn* b = GetClusterQuellenSchalter(q)) {
        // Also puts back the light green that WMClusterStatus sets for a moment when a message of
        // the source comes in.
        const TqkBitBtnKind k = offen ? bkLeuchtpunktGruen : bkLeuchtpunktgrau;
        if (b->qkKindKv5() != k) {
            b->SetqkKindKv5(k);
            b->Invalidate();
        }
        Sichtbar(b, konfiguriert);
    }
    // The classic radio button follows the monitored source; its own click stays out meanwhile.
    if (TRadioButton* r = GetClusterMonitorRadio_(q); r && !NeuLayout()) {
        rMonitorSperre = true;
        if (r->Enabled() != offen) r->SetEnabled(offen);
        if (r->Checked() != (offen && q == aktgeraet)) r->SetChecked(offen && q == aktgeraet);
        rMonitorSperre = false;
    }
    // The sources share one button, so only the monitored one may write its caption. For TNC that
    // is "TNC ▼" with themes, and the translated word for the display followed by ":|TNC" without.
    if (q == aktgeraet) {
        const bool themen = oLayout && LayoutObjekt().UseThemes();
        monitorCaption_ = themen ? label + u" " + u"▼" : Uebersetze(u"Anzeige") + u":|" + label;
        SetzeText(btnClustermonitorAnzeige, monitorCaption_);
    }
}

// Compares the link, the settings and the active view with the controls and corrects what differs.
// A pane that is closing, unfinished or inactive leaves at once with the timer still on; when the
// whole program closes, the timer is switched off for good.
void TClusterBrow::TimerClusterUeberwachungTimer() {
    if (closeverlangt || !forminitok || !aktiv) return;
    if (oProgrammFkt && ProgrammFkt().Closeverlangt()) {
        TimerClusterUeberwachung->SetEnabled(false);
        return;
    }
    // Off during the pass, so that a tick cannot start inside another one should a step below
    // process messages.
    TimerClusterUeberwachung->SetEnabled(false);
    try {
        Tclusterss& l = Clusterss();
        const bool offen = l.isopen(eDCD_Alle);
        // 3. the connection row; the classic strip goes green or red.
        {
            const TColor farbe = offen ? clGreen : clRed;
            if (shapeTrennen_alt->Brush().Color() != farbe) {
                shapeTrennen_alt->Brush().SetColor(farbe);
                shapeTrennen_alt->Invalidate();
            }
            SetzeText(labeltrennen_alt, Uebersetze(offen ? u"verbunden" : u"getrennt"));
            const String knopf = Uebersetze(offen ? u"Trennen" : u"Verbinden");
            // Compared by hand instead of through SetzeText, because the row has to be laid out
            // again when the caption, and with it the space it needs, has changed.
            if (btnTrennen_alt->Caption() != knopf) {
                btnTrennen_alt->SetCaption(knopf);
                panelschalterlinksResize();
            }
        }
        if (offen) {
            // Ends a light green flash too: state 1 differs from 2 and is set back here.
            if (LampenTag() != 2) SetzeLampe(2);
            if (btnTrennen->Caption() != Uebersetze(u"Trennen")) {
                btnTrennen->SetCaption(Uebersetze(u"Trennen"));
                if (NeuLayout()) btnTrennenUG->SetColor(TColor(0x17A209));
            }
            Sichtbar(btnPauseUG, true);
        } else {
            if (LampenTag() != 0) SetzeLampe(0);
            if (btnTrennen->Caption() != Uebersetze(u"Verbinden")) {
                btnTrennen->SetCaption(Uebersetze(u"Verbinden"));
                if (NeuLayout()) btnTrennenUG->SetColor(TColor(0x323AFF));
            }
            Sichtbar(btnPauseUG, false);
        }
        // 4. pause and resume
        Sichtbar(btnStop, !l.angehalten);
        Sichtbar(btnStart, l.angehalten);
        // 5. the sources
        const ToSetupClusterSonst& so = Setups().getCluster()->Sonst;
        // With the panel hidden all of this is left out, also the choice of a first monitored
        // source in QuellenSchritt.
        if (panelclusterschalterneu->Visible()) {
            QuellenSchritt(eDCD_TNC, so.TNC, u"TNC");
            QuellenSchritt(eDCD_Telnet1, so.Telnet1 != 0, Uebersetze(u"Internet") + u" 1");
            QuellenSchritt(eDCD_Telnet2, so.Telnet2 != 0, Uebersetze(u"Internet") + u" 2");
            QuellenSchritt(eDCD_ClusterCloud, so.KVClusterCloud, u"KV Cloud");
            // Has to follow the cloud's QuellenSchritt, which sets green or grey by the
            // connection. Red overrides both as long as the cloud online log is not in use.
            if (!Setups().getExtern()->NutzeCloudOnlineLog && btnClusterCloud->qkKindKv5() != bkLeuchtpunktRot) {
                btnClusterCloud->SetqkKindKv5(bkLeuchtpunktRot);
                btnClusterCloud->Invalidate();
            }
            // The visible source buttons share the row in the order TNC, Internet 1, Internet 2,
            // cloud, WSJT; the classic ones keep their widths and the panel ends after them.
            std::vector<TqkBitBtn*> sichtbar;
            for (TqkBitBtn* b : {btnclusterTNC, btnClusterTelnet1, btnClusterTelnet2, btnClusterCloud, btnClusterDigi1})
                if (b->Visible()) sichtbar.push_back(b);
            if (!NeuLayout()) {
                // The panel must also hold btnTrennenUG, so its right edge is the least width.
                // With that edge at 100 and two buttons of 60 and 80 the row ends at 140 and the
                // panel becomes 142 wide.
                Integer x = 0, rechts = btnTrennenUG->Left() + btnTrennenUG->Width();
                for (TqkBitBtn* b : sichtbar) {
                    if (b->Left() != x) b->SetLeft(x);
                    x += b->Width();
                    rechts = std::max(rechts, x);
                }
                if (panelclusterschalterneu->Width() != rechts + 2) panelclusterschalterneu->SetWidth(rechts + 2);
            } else if (!sichtbar.empty()) {
                // An equal share of the lower row's width each, so that the row never runs past its panel.
                const Integer w = panelschalterneuunten->Width() / Integer(sichtbar.size());
                const bool anders = std::any_of(sichtbar.begin(), sichtbar.end(), [w](TqkBitBtn* b) { return b->Width() != w; });
                // The panel is locked against painting only when widths change, so an unchanged
                // row costs nothing on the tick.
                const bool gesperrt = anders && oScreenSS && ScreenSS().Lockwindow(panelclusterschalterneu, u"TClusterBrow.Quellen");
                // Releases the lock when the block is left, also by an exception. Otherwise the
                // panel would stay frozen after the handler below has run.
                struct TFrei {
                    TClusterBrow& f;
                    bool gesperrt;
                    ~TFrei() {
                        if (gesperrt && oScreenSS) ScreenSS().Unlockwindow(f.panelclusterschalterneu, u"TClusterBrow.Quellen");
                    }
                } frei{*this, gesperrt};
                Integer x = 0;
                for (TqkBitBtn* b : sichtbar) {
                    if (b->Left() != x || b->Width() != w) b->SetBounds(x, b->Top(), w, b->Height());
                    x += w;
                }
            }
        }
        const bool tnc = l.isopen(eDCD_TNC), t1 = l.isopen(eDCD_Telnet1), t2 = l.isopen(eDCD_Telnet2);
        const Char fenster = AktFenster();
        // 6. the classic send button
        Sichtbar(btnSpotsendenAlt, !NeuLayout() && (t1 || t2 || (tnc && fenster == u'T')));
        // 7. the text line
        Sichtbar(panelclustertext,
                 ((aktgeraet == eDCD_Telnet1 || aktgeraet == eDCD_Telnet2) && fenster == u'M') || fenster == u'T');
        // The later assignments win: in view T with Internet 1 monitored the line is labelled for
        // Internet 1. The label stays empty only in cases where the line is hidden, so the old
        // caption can remain.
        String label;
        if (fenster == u'T') label = Uebersetze(u"Eingabe Text oder TNC-Kdo.:");
        if (aktgeraet == eDCD_Telnet1) label = Uebersetze(u"Internet 1 - Eingabe Text :");
        if (aktgeraet == eDCD_Telnet2) label = Uebersetze(u"Internet 2 - Eingabe Text :");
        if (!label.empty()) SetzeText(Label1, label);
        // 8.–10. the view and function buttons
        const bool breit = panelButtons->Width() > Wert2ScreenX(450, eFontFaktorWidth);
        for (TControl* c : std::initializer_list<TControl*>{btnMonitor, btnAlarm, btnDXSpot, btnANNWWV}) Sichtbar(c, breit);
        Sichtbar(btnTX, tnc && breit);
        Sichtbar(btnSimulation, fenster == u'T' || !NeuLayout());
        panelschalterlinksResize();
        SetzeText(btnSimulation, Uebersetze(fenster == u'T' ? u"DXSpot senden" : u"Simulation"));
        // 11.
        rMonitorSperre = false;
        // 12. without a source the per-source monitor gives way to the general monitor
        if (!offen && Brow->GetCurrentKeyNr() == 9 && ClusterBrowCtrl) {
            // Before the change of view, while the list still shows the columns that are to be
            // remembered.
            if (aktiv) ClusterBrowCtrl->MerkeSpalten(MinAnsicht || IstSchmaleAnsicht());
            ClusterBrowCtrl->ClusterBrowSortClick(0, true);
        }
        // 13. the classic monitor choice belongs to the monitor view
        if (!NeuLayout()) Sichtbar(btnClustermonitorAnzeige, fenster == u'M');
        // 14. the alarm cause switch
        if (cAlarmUrsache->Checked() != Setups().getCluster()->Alarm.alarmUrsache) {
            // Setting the check mark may run cAlarmUrsacheClick, which inverts the stored setting.
            // The lock keeps this mere display update from changing what it displays.
            sperrecAlarmUrsacheClick = true;
            cAlarmUrsache->SetChecked(Setups().getCluster()->Alarm.alarmUrsache);
            sperrecAlarmUrsacheClick = false;
        }
        // 16. the right-hand row
        RechteKnoepfe(breit, fenster);
        // 17. the band buttons by their activity
        if (ClusterBrowCtrl) ClusterBrowCtrl->FarbenBtnClusterBandplan(panelClusterBandplan, panellegende, panellegendeKarte);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TClusterBrow.TimerClusterUeberwachungTimer");
        Prot(u"ClusterB exception TimerClusterÜberwachung", true);
    }
    // Reached after an exception as well, so one failed pass does not end the supervision.
    TimerClusterUeberwachung->SetEnabled(true);
}

// Shows the buttons that fit view `f`, or the menu button in their place when the bar is too
// narrow. Runs on every tick and therefore compares a signature first.
void TClusterBrow::RechteKnoepfe(bool breit, Char f) {
    Tclusterss& l = Clusterss();
    const bool amd = f == u'A' || f == u'D' || f == u'M';
    const bool senden = NeuLayout() && (l.isopen(eDCD_Telnet1) || l.isopen(eDCD_Telnet2) || (l.isopen(eDCD_TNC) && f == u'T'));
    // Each button with the condition under which it belongs to the current view; the width is
    // taken into account only afterwards.
    const std::pair<TqkBitBtn*, bool> knoepfe[] = {
        {btnSuchekv4, amd || f == u'W'},   {btnLoeschenkv4, amd || f == u'W'}, {btnDXkv4, amd},
        {btnWWVkv4, f == u'W'},            {btnSpotSendenKv4, senden},
        {btnHilfekv4, !NeuLayout() || !KV7Fkt(eKV7FktRechts)},
        {btnEndekv4, !NeuLayout() || KV7Fkt(eKV7FktStartschalter)},
    };
    // The classic row stands below the view buttons at its captions' widths: when those do not
    // fit the bar, the menu takes their place as on a narrow bar.
    if (breit && !NeuLayout()) {
        // The setup button counts under the same condition that shows it below. With 620 pixels
        // needed in a bar of 600 `breit` becomes false and the whole row gives way to the menu.
        Integer summe = !KV7Fkt(eKV7FktRechts) ? btnSetupkv4->Width() : 0;
        for (const auto& [b, an] : knoepfe)
            if (an) summe += b->Width();
        breit = summe <= panelschalterrechtskv4->ClientWidth();
    }
    // One digit per shown button by its place in the table: search, delete and DX give "123",
    // search, delete and WWV "124". A narrow bar gives an empty signature.
    String signatur;
    for (size_t i = 0; i < std::size(knoepfe); ++i)
        if (knoepfe[i].second && breit) signatur += Char(u'1' + i);
    // An empty signature ends the call only when the menu button is already visible. On a bar that
    // is narrow from the start it would equal the empty initial state, and the menu button would
    // not appear.
    if ((!signatur.empty() || btnFunktionen->Visible()) && signatur == altbtnzustand) return;
    altbtnzustand = signatur;
    for (const auto& [b, an] : knoepfe) Sichtbar(b, an && breit);
    Sichtbar(btnSetupkv4, !KV7Fkt(eKV7FktRechts));
    Sichtbar(btnFunktionen, !breit);
    if (NeuLayout()) TimerFormResize->SetEnabled(true);
}

// ------------------------------------------------------------------------------------------------
// messages of the link

void TClusterBrow::WMClusterStatus(WPARAM code) {
    // Messages can still arrive while the window is being built or closed; they are dropped then,
    // because the controls cannot be relied on.
    if (closeverlangt || !forminitok) return;
    if (code == 2) {
        shapeTrennen_alt->Brush().SetColor(clLime);
        shapeTrennen_alt->Invalidate();
        SetzeLampe(1);
    } else if (code >= 20 && code <= 24) {
        // The codes are the source's enum value plus 19, so 20 stands for value 1 and 24 for value
        // 5.
        const enumDCD q = static_cast<enumDCD>(code - 19);
        TqkBitBtn* b = GetClusterQuellenSchalter(q);
        // The light green lasts until the next tick sets the button back. A late message of a
        // source already closed does not light it.
        if (b && panelclusterschalterneu->Visible() && Clusterss().isopen(q) && b->qkKindKv5() != bkLeuchtpunktHellgruen) {
            b->SetqkKindKv5(bkLeuchtpunktHellgruen);
            b->Invalidate();
        }
    } else if (code == 5) {
        Prot(u"CLUSTER2 uc 1");
        // Nothing heavy per message: at most one refresh an interval in packet mode.
        if (!Setups().getCluster()->Anzeige.Paket) timerClusterUpdateTimer();
        else if (timerClusterUpdate->Interval() < 1500) timerClusterUpdate->SetInterval(1500);
        if (!timerClusterUpdate->Enabled()) timerClusterUpdate->SetEnabled(true);
    }
}

// Reloads the list at its newest entry and, when that is a DX spot, the statistics with it. Runs
// from the timer and directly from WMClusterStatus.
void TClusterBrow::timerClusterUpdateTimer() {
    if (!forminitok || closeverlangt) return;
    if (oProgrammFkt && ProgrammFkt().Closeverlangt()) {
        timerClusterUpdate->SetEnabled(false);
        return;
    }
    // The timer is left as it is, so a waiting reload is made up for once the pane is active
    // again.
    if (!aktiv) return;
    // Packet mode: at most one reload in 1.5 s, also when the timer fires a little early.
    using namespace std::chrono;
    const auto jetzt = steady_clock::now();
    // The default time point means that there was no reload yet, so the first one is not held
    // back.
    if (Setups().getCluster()->Anzeige.Paket && letzterReload_ != steady_clock::time_point{} &&
        jetzt - letzterReload_ < milliseconds(1500)) {
        // The rest is cut to whole milliseconds, and the added one keeps the timer from firing
        // just short of the limit. 400 ms after a reload it waits 1101 ms.
        const auto rest = duration_cast<milliseconds>(milliseconds(1500) - (jetzt - letzterReload_)).count() + 1;
        timerClusterUpdate->SetInterval(Integer(rest));
        timerClusterUpdate->SetEnabled(true);
        return;
    }
    // Set before the reload, so that a failed attempt counts too and packet mode does not repeat
    // it sooner than after 1.5 s.
    letzterReload_ = jetzt;
    ++listenneuladungen;
    try {
        Brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true, u"");
        const Integer ref = Brow->GetCurrentDatRef();
        if (ref > 0 && dbCluster->FindeZeile(ref) && dbCluster->DX() == u'J') {
            Prot(u"CLUSTER2 uc 2");
            UpdateCLStatWin(false, ref);
            Prot(u"CLUSTER2 uc 3");
        }
        // Only a reload that went through switches the timer off.
        timerClusterUpdate->SetEnabled(false);
    } catch (const std::exception&) {
        // The timer stays on: the refresh is tried again after the interval.
        ProtokolliereAusnahme(u"TClusterBrow.timerClusterUpdateTimer");
        Prot(u"ClusterB exception TimerClusterUpdate", true);
    }
}

void TClusterBrow::WMClusterWin(WPARAM code, LPARAM wert) {
    if (closeverlangt || !forminitok) return;
    if (code == 1 && aktiv) {
        if (aktgeraet == eDCD_Alle) {
            const Integer n = Integer(wert);
            // The message counts the sources from 0, the enum from 1: a value of 0 to 8 becomes 1
            // to 9, anything else falls back to the TNC.
            aktgeraet = n >= 0 && n <= 8 ? static_cast<enumDCD>(n + 1) : eDCD_TNC;
            if (ClusterBrowCtrl) ClusterBrowCtrl->aktgeraet = aktgeraet;
        }
        // From the general monitor (key 1) the list goes over to the monitor of the one source.
        if (ClusterBrowCtrl && AktFenster() == u'M' && Brow->GetCurrentKeyNr() == 1) ClusterBrowCtrl->ClusterBrowSortClick(7, true);
    } else if (code == 2 && panelKarteMitte->Visible() && Clusterkarte_) {
        ZeichneNeueCluster();
    }
}

void TClusterBrow::WMClusterRechts() {
    if (closeverlangt || !forminitok || !KV7Fkt(eKV7FktRechts)) return;
    TRechtsCtrlInterface* r = GetSkalForm()->RechtsCtrl_();
    if (r && r->IstSichtbar()) AktualisiereRechts();
}

void TClusterBrow::ZeichneNeueCluster() {
    if (!oClusterFkt || !oclusterss) return;
    // Works on a copy, so the loop does not depend on the shared list staying unchanged while the
    // spots are drawn.
    const std::vector<String> meldungen(ClusterFkt().LetzteZeichneClusterMeldungen.begin(),
                                        ClusterFkt().LetzteZeichneClusterMeldungen.end());
    const auto& ring = Clusterss().clRing;
    for (const String& m : meldungen) {
        if (m.empty()) continue;
        // The whole message text identifies a spot; one that is already in the ring is not entered
        // again. The search starts at 1 because slot 0 is not used.
        const bool bekannt = std::any_of(ring.begin() + 1, ring.end(), [&](const clRingRec& e) { return e.komplettmeldung == m; });
        if (!bekannt) ZeichneCluster(m);
    }
}

void TClusterBrow::ZeichneCluster(const String& m) {
    try {
        const auto p = m.find(u';');
        ClTrace(u"TClusterBrow.ZeichneCluster in " + (p == String::npos ? String() : m.substr(p + 1)));
        ToSetupCluster& c = *Setups().getCluster();
        if (c.Anzeige.ZeichneZeit == 0) {
            // A drawing time of 0 is stored as 15 in the settings. Changes go through a copy and
            // setCluster, and the value is read again below for that reason.
            ToSetupCluster neu = c;
            neu.Anzeige.ZeichneZeit = 15;
            Setups().setCluster(neu);
        }
        // The map gives a position inside its image; the image's own offset is added to get
        // coordinates in its parent. An x of 120 with the image at 8 becomes 128. Without a map
        // both stay 0, and the spot is entered all the same.
        const bool genommen = ClusterRingNimm(Clusterss().clRing, m, Setups().getCluster()->Anzeige.ZeichneZeit,
                                              [this](double lon, double lat, Integer& x, Integer& y) {
                                                  if (Clusterkarte_ && Clusterkarte_->longlat2xiyi(lon, lat, x, y))
                                                      if (TControl* b = Clusterkarte_->KarteImage()) {
                                                          x += b->Left();
                                                          y += b->Top();
                                                      }
                                              });
        if (genommen) {
            const auto& ring = Clusterss().clRing;
            // The ring closes gaps while taking a message, so its slot is not known here and the
            // entry is looked up by its text.
            const auto e = std::find_if(ring.begin() + 1, ring.end(), [&](const clRingRec& r) { return r.komplettmeldung == m; });
            Prot(u"CLUSTERB ZC " + (e == ring.end() ? String() : e->loc));
            // Everything is drawn again, not just the new spot, because taking it may have removed
            // expired entries and an older one at the same place.
            if (aktiv && Clusterkarte_) ZeichneAlleCluster();
        }
        ClTrace(u"TClusterBrow.ZeichneCluster out");
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TClusterBrow.ZeichneCluster");  // the message is dropped
    }
}

// ------------------------------------------------------------------------------------------------
// text line, sending, monitor choice

void TClusterBrow::eClusterTextListeEnter() {
    // The text being typed is saved before the list is filled from the file and put back at the
    // end, since filling and selecting may replace it.
    const String alt = eClusterTextListe->Text();
    eClusterTextListe->Items().Clear();
    std::vector<String> zeilen;
    if (FileExists(HistorieDatei())) Strings().LoadIntoStringsReadOnly(HistorieDatei(), zeilen);
    Integer wahl = -1;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        eClusterTextListe->Items().Add(zeilen[i]);
        if (zeilen[i] == alt) wahl = Integer(i);
    }
    // A short history gets a list just as long, but at least one line for an empty one.
    if (zeilen.size() < 8) eClusterTextListe->SetDropDownCount(std::max<Integer>(1, Integer(zeilen.size())));
    if (wahl >= 0) eClusterTextListe->SetItemIndex(wahl);
    eClusterTextListe->SetText(alt);
    eClusterTextListe->SelectAll();
}

void TClusterBrow::eClusterTextListeExit() {
    const String text = eClusterTextListe->Text();
    std::vector<String> zeilen;
    // The file is read again instead of using the lines loaded on entering, so texts stored in the
    // meantime are kept.
    if (FileExists(HistorieDatei())) Strings().LoadIntoStringsReadOnly(HistorieDatei(), zeilen);
    ClusterTextHistorie(zeilen, text);
    TStringList ts;
    for (const String& z : zeilen) ts.Add(z);
    try {
        ts.SaveToFile(HistorieDatei());
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TClusterBrow.eClusterTextListeExit");  // the history stays as it was
    }
}

// Setting Key to 0 marks the key as handled, so the box does not process it again. Escape begins a
// TNC command: it puts "ESC " in the line with the cursor behind it, the prefix ClusterTextZeile
// looks for.
void TClusterBrow::eClusterTextListeKeyDown(Word& Key, TShiftState) {
    if (Key == VK_ESCAPE) {
        Key = 0;
        eClusterTextListe->SetText(u"ESC ");
        eClusterTextListe->SetSelStart(4);
        eClusterTextListe->SetSelLength(0);
    } else if (Key == VK_RETURN) {
        Key = 0;
        btnClustertextsendenClick();
    } else if (Key == VK_F12) {
        Key = 0;
        btnHoleMacroClick();
    }
}

// Only the TNC and the two Internet sources can be sent to. With another source monitored, the
// spot dialog and the macros go to Internet 1.
enumDCD TClusterBrow::SendeQuelle() const {
    return aktgeraet == eDCD_TNC || aktgeraet == eDCD_Telnet1 || aktgeraet == eDCD_Telnet2 ? aktgeraet : eDCD_Telnet1;
}

void TClusterBrow::btnClustertextsendenClick() {
    const AnsiString zeile = ClusterTextZeile(eClusterTextListe->Text(), aktgeraet);
    String ohne = AnsiToString(zeile);
    while (!ohne.empty() && (ohne.back() == u'\n' || ohne.back() == u'\r')) ohne.pop_back();
    // Remembered without the line end, and also when nothing is sent because the monitored source
    // takes no text. This path does not fall back to Internet 1 as SendeQuelle does.
    alttext = ohne;
    if (aktgeraet == eDCD_TNC || aktgeraet == eDCD_Telnet1 || aktgeraet == eDCD_Telnet2)
        Clusterss().schreibe(zeile, true, true, aktgeraet);
    if (eClusterTextListe->CanFocus()) eClusterTextListe->SetFocus();
}

void TClusterBrow::btnSpotsendenAltClick() {
    String call, freq;
    // Call and frequency are offered only when the active form is the entry form; otherwise the
    // dialog starts with both empty.
    if (TLogeingamFkt::FormIstAktivLE(VonForm)) {
        auto* le = dynamic_cast<TLogEingabeAM*>(VonForm);
        call = LogeingamFkt().GetText(le, 2);
        freq = ClusterSendeFrequenz(LogeingamFkt().GetText(le, 18));
    }
    // An embedded pane hands its parent to the dialog, a window of its own hands over itself.
    TComponent* eltern = pFormCluster_->Parent() ? static_cast<TComponent*>(pFormCluster_->Parent()) : this;
    alttext = ClusterFkt().DXMeldungAbfragenUndSenden(eltern, SendeQuelle(), 0, freq, call);
}

void TClusterBrow::btnSimulationClick() {
    // With the TX button pressed the spot is really sent; otherwise it is only simulated.
    if (btnTX->Down()) {
        btnSpotsendenAltClick();
        return;
    }
    TComponent* eltern = pFormCluster_->Parent() ? static_cast<TComponent*>(pFormCluster_->Parent()) : this;
    ClusterFkt().DXMeldungAbfragenUndSimulieren(eltern);
}

void TClusterBrow::btnHoleMacroClick() { ClusterFkt().MacroAuswaehlenUndSenden(Brow, SendeQuelle()); }

void TClusterBrow::MonitorQuelle(enumDCD q) {
    const Word key = Brow->GetCurrentKeyNr();
    // Keys 1 and 9 are the monitor views. From any other view the general monitor is opened first,
    // so that the source's monitor can follow.
    if (key != 1 && key != 9) btnMonitorClick();
    // Before aktgeraet changes, so the column widths are remembered while the old source is still
    // set.
    if (aktiv && ClusterBrowCtrl) ClusterBrowCtrl->MerkeSpalten(MinAnsicht || IstSchmaleAnsicht());
    aktgeraet = q;
    if (ClusterBrowCtrl) {
        ClusterBrowCtrl->aktgeraet = q;
        if (AktFenster() == u'M') ClusterBrowCtrl->ClusterBrowSortClick(7, true);
    }
}

void TClusterBrow::MerkeAktivesFenster(Char buchstabe) {
    // Changes a copy and hands it back as a whole, so the other window settings stay as they are.
    ToSetupClusterFenster cf = *Setups().getClusterFenster();
    cf.ClusterAktiviertesFenster = buchstabe;
    if (TLogeingamFkt::ClusterIstAktiv(VonForm) == 2) {
        // Only A, D and M can become the tab for the next start; for other letters the stored one
        // remains.
        if (buchstabe == u'A') cf.ClustertabbeiStart = 2;
        else if (buchstabe == u'D') cf.ClustertabbeiStart = 1;
        else if (buchstabe == u'M') cf.ClustertabbeiStart = 0;
    }
    Setups().setClusterFenster(cf);
    if (aktiv && ClusterBrowCtrl) ClusterBrowCtrl->MerkeSpalten(MinAnsicht || IstSchmaleAnsicht());
    if (NeuLayout()) Sichtbar(btnClustermonitorAnzeige2, buchstabe == u'M');
}

void TClusterBrow::cAlarmUrsacheClick() {
    if (sperrecAlarmUrsacheClick) return;
    ToSetupCluster c = *Setups().getCluster();
    // The stored setting is inverted, not read from the check box. The box is set to the result
    // afterwards, under the lock, because its click would otherwise invert the setting again.
    c.Alarm.alarmUrsache = !c.Alarm.alarmUrsache;
    Setups().setCluster(c);
    if (forminitok) Brow->RefreshBrow(true);
    sperrecAlarmUrsacheClick = true;
    cAlarmUrsache->SetChecked(c.Alarm.alarmUrsache);
    sperrecAlarmUrsacheClick = false;
    ResizeUndInitBtnClusterBandplan(false, true);
}

// ------------------------------------------------------------------------------------------------
// the worked/confirmed table

void TClusterBrow::InitStatTabelle() {
    // The table is created on first use, and the factory may return none. The other methods
    // therefore check qkStatTabelle_ before they use it.
    if (!qkStatTabelle_) {
        qkStatTabelle_ = ClusterStatTabellenFabrikRolle()().Erzeuge(*this, paneluntenrechtsstat);
        if (qkStatTabelle_)
            qkStatTabelle_->GetDaten = [this](enumStatTyp e, TaktStatRec& r, bool erzwingen) {
                qkStatTabelle_GetDaten(e, r, erzwingen);
            };
    }
    if (!qkStatTabelle_) return;
    const TColor farbe = panelUntenrechts->Color();
    // Runs on every call, also for an existing table, so a change of logbook or colour takes
    // effect.
    qkStatTabelle_->Init(stDXCC, oProjecte ? Projecte().getAktProject() : nullptr, eStatTabClusterHaupt, farbe, clSilver,
                         false);
    StatTabellenFarben();
    if (KV7Fkt(eKV7FktRechts)) qkStatTabelle_->EinstellungenAusblenden();
}

void TClusterBrow::StatTabellenFarben() {
    if (!qkStatTabelle_ || !oSetups) return;
    // The strip in the colour of the statistics side, the rows in a shade of it and silver; the
    // schemes after the oldest take the rows from the list's colour.
    const TColor basis = panelUntenrechts->Color();
    TColor zweite = Grafik().GetColorProzent_gc(basis, 20), dritte = clSilver;
    if (Setups().AktFarbschema() != eFarbschemaKV2) {
        TColor liste = Setups().getCluster()->Farben.FarbeUntergrund_gc;
        // Clears a top byte of 2 and leaves the lower three bytes: 0x02C0FFFF becomes 0x00C0FFFF.
        // Then 0 counts as no choice and the list's own colour is used.
        if ((Cardinal(liste) >> 24) == 2) liste = TColor(Cardinal(liste) & 0x00FFFFFF);
        if (liste == 0) liste = Brow->Color();
        zweite = Grafik().GetColorProzent_gc(liste, 40);
        dritte = liste;
    }
    qkStatTabelle_->SetColor(basis, zweite, dritte);
}

void TClusterBrow::ErneuereStatTabelle() {
    InitStatTabelle();
    UpdateCLStatWin(true, Brow->GetCurrentDatRef());
}

void TClusterBrow::UpdateCLStatWin(bool start, Integer aref) {
    (void)start;
    // The table stands beside the map, so nothing is computed while the map is switched off or
    // before the table exists.
    if (!Setups().getCluster()->Anzeige.Karte || !qkStatTabelle_) return;
    if (Setups().AktFarbschema() == eFarbschemaKV2) StatTabelleMittig(aref);
    else if (paneluntenrechtsstat->Align() != alClient) paneluntenrechtsstat->SetAlign(alClient);  // scheme switched
    qkStatTabelle_->UpdateLEStatWin(true, aref, eAktStatCluster, false);
}

void TClusterBrow::panelUntenrechtsResize() {
    if (!aktiv || inpformcluster_resize || !qkStatTabelle_) return;
    // A centred table stays centred in the resized side, at most as large as the side.
    if (paneluntenrechtsstat->Align() == alNone) {
        const Integer cw = panelUntenrechts->ClientWidth(), ch = panelUntenrechts->ClientHeight();
        // With a side of 500 by 300 and a table of 380 by 320 the table becomes 380 by 300 and
        // stands at 60, 0.
        const Integer w = std::min(paneluntenrechtsstat->Width(), cw), h = std::min(paneluntenrechtsstat->Height(), ch);
        paneluntenrechtsstat->SetBounds(std::max<Integer>(0, (cw - w) / 2), std::max<Integer>(0, (ch - h) / 2), w, h);
    }
    qkStatTabelle_->UpdateLEStatWin(false, 0, eAktStatNone, false);
}

void TClusterBrow::StatTabelleMittig(Integer aref) {
    // The oldest scheme shows the table at the size it needs, centred in the statistics side.
    bool gesperrt = !oScreenSS;
    TFensterSperre sperre(paneluntenrechtsstat, gesperrt, u"TClusterBrow.UpdateCLStatWin");
    // Stretched over the side first, so the table is updated with all the room there is before its
    // needed size is read.
    if (paneluntenrechtsstat->Align() != alClient) paneluntenrechtsstat->SetAlign(alClient);
    qkStatTabelle_->UpdateLEStatWin(true, aref, eAktStatCluster, false);
    const Integer soll_h = qkStatTabelle_->panelheight() + H(6);
    const Integer soll_w = qkStatTabelle_->panelwidth();
    const bool andere_h = paneluntenrechtsstat->Height() != soll_h;
    const bool andere_w = paneluntenrechtsstat->Width() != soll_w;
    // The panel fills the side here, so equal sizes mean that the table needs exactly this room
    // and can stay stretched.
    if (!andere_h && !andere_w) return;
    const Integer cw = panelUntenrechts->ClientWidth(), ch = panelUntenrechts->ClientHeight();
    // A needed width of 300 becomes 386 before scaling: at least 380, plus 6 for the margin. The
    // limits below then keep it inside the side.
    Integer w = andere_w ? std::max(soll_w, W(380)) + W(6) : paneluntenrechtsstat->Width();
    Integer h = andere_h ? soll_h : paneluntenrechtsstat->Height();
    w = std::min(w, cw);
    h = std::min(h, ch);
    // Has to come before the bounds, because an aligned panel takes its size from its parent.
    // panelUntenrechtsResize also recognises the centred table by alNone.
    paneluntenrechtsstat->SetAlign(alNone);
    paneluntenrechtsstat->SetBounds(std::max<Integer>(0, (cw - w) / 2), std::max<Integer>(0, (ch - h) / 2), w, h);
    // The side around the table takes the table's colour, so no strip of another colour frames it.
    if (TWinControl* t = qkStatTabelle_->Control()) {
        const TColor farbe = t->Color();
        for (TqkPaintPanel* p : {paneluntenrechtsstat, panelUntenrechts}) {
            if (!NeuLayout()) p->SetMuster(ePaintPNone);
            if (p->Color() != farbe) p->SetColor(farbe);
        }
    }
}

void TClusterBrow::qkStatTabelle_GetDaten(enumStatTyp e, TaktStatRec& akt, bool erzwingen) {
    if (!dbCluster) return;
    // A cluster reference in the request goes before the list's current row. Either way dbCluster
    // then stands on the row that everything below reads; without a row the request is left
    // unfilled.
    if (akt.dbref_ > 0 && akt.dbRefTyp == eAktStatCluster) {
        if (!dbCluster->FindeZeile(akt.dbref_)) return;
    } else {
        const Integer ref = Brow->GetCurrentDatRef();
        if (ref <= 0 || !dbCluster->FindeZeile(ref)) return;
    }
    TdbProject* logbuch = oProjecte ? Projecte().getAktProject() : nullptr;
    const String call = dbCluster->DXCall();
    akt.lecall = call;
    // The same call and statistics type as last time need no new lookup unless it is forced. Both
    // memories are renewed together below.
    if (StringToAnsi(call) == altlestatcall && e == altlestate) {
        if (altlestatcall.empty()) akt.projectFest = logbuch;
        if (!erzwingen) return;
    }
    altlestatcall = StringToAnsi(call);
    altlestate = e;
    akt.bandcode = dbCluster->clBandcode();
    akt.modecode = dbCluster->clModecode();
    akt.mode = oModi ? Modi().GetModeCode2string(akt.modecode, u"") : String();
    akt.dxcc = dbCluster->DXCC();
    akt.projectFest = logbuch;
    // Cleared first, because several cases below leave without setting them and the last spot's
    // values would remain.
    akt.statname.clear();
    akt.caption.clear();
    const String dxcc = akt.dxcc;
    TdbPrefix p(ePrefix);
    // FindeDXCC returns 0 when the country is found. Only then may p be read for its name and
    // zones.
    const bool bekannt = !dxcc.empty() && p.FindeDXCC(dxcc, true) == 0;
    switch (e) {
        case stDXCC:
            if (dxcc.empty()) break;
            akt.statname = dxcc;
            akt.caption = bekannt ? dxcc + u" (" + p.Country() + u")" : dxcc;
            break;
        case stIOTA: {
            akt.statname = dbCluster->IOTA();
            akt.caption = akt.statname;
            TdbIOTA iota(eIOTAStd, eTreiberSQLite, eDBFlushNein);
            if (!akt.statname.empty() && iota.FindeNr(akt.statname)) akt.caption = akt.statname + u" (" + iota.Name() + u")";
            break;
        }
        case stLoc4:
        case stLoc6:
            akt.statname = dbCluster->Loc();
            akt.caption = akt.statname;
            break;
        case stCQ:
            if (dxcc.empty()) break;
            if (bekannt) akt.statname = p.WAZ();
            akt.caption = akt.statname;
            break;
        case stWAE:
            if (dxcc.empty()) break;
            if (bekannt) akt.statname = p.WAE();
            // Without an entry the name becomes "-", while the CQ and ITU zones stay empty in that
            // case.
            if (akt.statname.empty()) akt.statname = u"-";
            akt.caption = akt.statname;
            break;
        case stITU:
            if (dxcc.empty()) break;
            if (bekannt) akt.statname = p.ITU();
            akt.caption = akt.statname;
            break;
        case stCall: {
            akt.statname = call;
            // JW has a fixed name that is used even when the country is not found in the prefix
            // table.
            const String land = dxcc == u"JW" ? String(u"Svalboard / Bear Isl.") : bekannt ? p.Country() : String();
            akt.caption = land.empty() ? call : call + u" (" + land + u")";
            break;
        }
        default:
            break;
    }
    if (NeuLayout()) {
        const bool ursache = Setups().getCluster()->Alarm.alarmUrsache;
        const Char f = AktFenster();
        Sichtbar(panelAlarmursache, ursache && (f == u'A' || f == u'D'));
        if (ursache) SetzeText(lalarmgrund, dbCluster->GetAlarmUrsache());
    }
}

// ------------------------------------------------------------------------------------------------
// right-hand panel

void TClusterBrow::AktualisiereRechts() {
    if (!KV7Fkt(eKV7FktRechts)) return;
    if (ClusterControlRechtsCtrl) ClusterControlRechtsCtrl->ShowZusatzRechts(btnFeldauswahl);
    GetSkalForm()->AktualisiereRechtsCtrl();
    // The strip's colours for the field choice (they follow the pointer from now on).
    if (btnFeldauswahl && btnFeldauswahl->OnMouseLeave) btnFeldauswahl->OnMouseLeave(btnFeldauswahl);
}

void TClusterBrow::DoFormInitRechtsCtrl() {
    if (KV7Fkt(eKV7FktRechts) && aktiv && ClusterControlRechtsCtrl) ClusterControlRechtsCtrl->EinstellungenRechts();
}

void TClusterBrow::DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) {
    // Does not ask for `aktiv` as DoFormInitRechtsCtrl does, so the settings are also saved when
    // the pane is already inactive, as on closing.
    if (KV7Fkt(eKV7FktRechts) && ClusterControlRechtsCtrl) ClusterControlRechtsCtrl->SpeichereRechts(onclose_oder_neuaufbau);
}

void TClusterBrow::AktualisiereVonRechts(bool Liste, bool Karte, bool Stat) {
    // A change to the statistics is handled alone: with Stat set, Liste and Karte are not looked
    // at. Otherwise the cluster module takes over when it is there, and without it this pane
    // updates itself.
    if (Stat) ErneuereStatTabelle();
    else if (oKVModulClusterFkt) KVModulClusterFkt().AktualisiereVonRechts(Liste, Karte);
    else {
        if (Liste) AktualisiereListeVonRechts();
        if (Karte) AktualisiereKarteVonRechts();
    }
}

void TClusterBrow::AktualisiereListeVonRechts() {
    const bool automatisch = Setups().getClusterFenster()->SpaltenbreitenAuto;
    // Automatic column widths need the list layout, fixed ones the long layout. Any other layout
    // is left alone.
    if (Brow->brLayout == ebrLayoutLang && automatisch) Brow->ChangebrLayout(ebrLayoutListe1, 0, 0, false);
    else if (Brow->brLayout == ebrLayoutListe1 && !automatisch) Brow->ChangebrLayout(ebrLayoutLang, 0, 0, false);
    Brow->speicher_in_registry();
    if (ClusterBrowCtrl) {
        // Calls the sorting of the view whose button is down once more, so the list is built again
        // with the new settings and the user stays in the same view.
        if (btnMonitor->Down()) ClusterBrowCtrl->ClusterBrowSortClick(0, true);
        else if (btnDXSpot->Down()) ClusterBrowCtrl->ClusterBrowSortClick(2, true);
        else if (btnAlarm->Down()) ClusterBrowCtrl->ClusterBrowSortClick(3, true);
        else if (btnANNWWV->Down()) ClusterBrowCtrl->ClusterBrowSortClick(4, true);
        ClusterBrowCtrl->ResizeUndInitBtnClusterBandplan(panelClusterBandplan, panelbandplanalleein, panelbandplanalleaus,
                                                         panellegende, true, std::max<Integer>(200, panelButtons->Width()), 60, true,
                                                         false, true);
    }
}

void TClusterBrow::AktualisiereKarteVonRechts() { UpdateClusterKarte(true); }

void TClusterBrow::SetzeBrowMax(bool v) {
    Brow->browmax = v;
    AnpassungNachZoom(true);
}

void TClusterBrow::ZeigeKarteUndStatistik(bool v) {
    panelUnten->SetVisible(v);
    splitterobenunten->SetVisible(v);
    panelUntenrechts->SetVisible(v);
    // After the panels are visible, so the table is updated in the place it will have. The resize
    // at the end also runs on hiding and lays the window out anew.
    if (v) UpdateCLStatWin(false, 0);
    pFormCluster_Resize();
}

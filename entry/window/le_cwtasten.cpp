// The CW keyer bar of the entry: eleven message keys from the keyer's text set, the message of a
// key with call, name and report of the entry (DoCW), the speed and the texts settings.
#include "entry/window/logeingabe.h"

#include "core/settings/general_switches.h"
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "entry/window/le_zusatz_intern.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/projects/project.h"
#include "ui/rightpanel/rechts_le.h"

namespace {

// The logbook as the own-call look-up sees it.
class TCWSetupProjekt : public ISetupProjekt {
public:
    // The project pointer is borrowed and may be null; each getter then answers an empty text or
    // 0. The view has to be used up while the project lives, which holds in DoCW, where it is a
    // local.
    explicit TCWSetupProjekt(TdbProject* p) : p_(p) {}
    String abweichendesRufzeichen() const override { return p_ ? p_->abweichendesRufzeichen() : String(); }
    Byte aktlbmode() const override { return 0; }
    Integer autore() const override { return p_ ? p_->autore() : 0; }
    String VorgabeEigLoc() const override {
        return p_ ? Trim(AnsiToString(p_->neuRecProject().LogVorgabe.L_.amEigLoc.Ansi())) : String();
    }

private:
    TdbProject* p_;
};

// One text set as pointers into the keyer settings, without copies: valid only while those
// settings stay in place. kuerzel and frei are indexed by the key number, 1 to 11.
struct TTextSatz {
    const String* texte;
    const Arr1<String, 12>* kuerzel;
    const Arr1<bool, 12>* frei;
    const char16_t* caption;
};

// Schemas 0, 1 and 4 share the first set, 2 takes the second, and every other value falls through
// to the third, so an unknown schema still gets a usable set. The result points into k, so k must
// outlive it.
TTextSatz Satz(const ToSetupGeraeteKeyer& k, Byte schema) {
    if (schema == 0 || schema == 1 || schema == 4) return {&k.Texte1, &k.Kuerzel1, &k.Frei1, u"Einstellung| ( Contest )"};
    if (schema == 2) return {&k.Texte2, &k.Kuerzel2, &k.Frei2, u"Einstellung|   ( QSO )"};
    return {&k.Texte3, &k.Kuerzel3, &k.Frei3, u"Einstellung|(DXpedition)"};
}

// Without a keyer the text shows a speed of 0.
String SpeedText(IKeyerSS* k) { return u"PgUp/PgDwn (+/-BpM: " + IntToStr(k ? k->GetSpeed() : 0) + u")"; }

}  // namespace

// Needs paneluntenalle and the entry fields to exist already, since it hangs itself into the
// OnEnter of three of them. The bar starts hidden; the captions here are placeholders until
// InitKeyerButtons fills them.
void BaueCWTasten(TLogEingabeAM& w) {
    w.panelButtonsC = new TPanel(&w);
    w.panelButtonsC->SetName(u"panelButtonsC");
    w.panelButtonsC->SetParent(w.paneluntenalle);
    w.panelButtonsC->SetAlign(alBottom);
    w.panelButtonsC->SetHeight(34);
    w.panelButtonsC->SetBevelOuter(bvNone);
    w.panelButtonsC->SetCaption(String());
    w.panelButtonsC->SetVisible(false);
    // Running left edge of the bar: eleven keys of 58 end at 4 + 638 = 642, where the texts button
    // starts; the CW button follows at 826 and the two labels, one above the other, at 870.
    Integer links = 4;
    for (Integer i = 1; i <= 11; ++i) {
        auto* b = new TSpeedButton(&w);
        b->SetName(u"btnkeyerf" + IntToStr(i));
        b->SetParent(w.panelButtonsC);
        b->SetTag(i);
        b->SetCaption(u"abc");
        b->SetFlat(true);
        b->SetShowHint(true);
        b->SetBounds(links, 3, 56, 28);
        links += 58;
        // The key number travels in the Tag, so all keys share this handler's code. The array is
        // zero-based: key 1 sits in slot 0.
        b->OnClick = [&w](TObject* s) {
            if (auto* sb = dynamic_cast<TSpeedButton*>(s)) w.DoCW(Integer(sb->Tag()));
        };
        w.btnkeyerf[size_t(i - 1)] = b;
    }
    w.btnCWTexte = new TButton(&w);
    w.btnCWTexte->TComponent::SetName(u"btnCWTexte");
    w.btnCWTexte->SetParent(w.panelButtonsC);
    w.btnCWTexte->SetBounds(links, 3, 180, 28);
    w.btnCWTexte->OnClick = [&w](TObject* s) { w.btnCWTexteClick(s); };
    links += 184;
    w.btnCWClose = new TButton(&w);
    w.btnCWClose->TComponent::SetName(u"btnCWClose");
    w.btnCWClose->SetParent(w.panelButtonsC);
    w.btnCWClose->SetCaption(u"CW");
    w.btnCWClose->SetBounds(links, 3, 40, 28);
    w.btnCWClose->OnClick = [&w](TObject*) {
        if (TLECat* c = LECat(&w)) c->KeyerAnAus();
        w.MeldeRechtsAktualisieren(2);
    };
    links += 44;
    w.lCWSpeed = new TLabel(&w);
    w.lCWSpeed->SetName(u"lCWSpeed");
    w.lCWSpeed->SetParent(w.panelButtonsC);
    w.lCWSpeed->SetCaption(u"PgUp/PgDwn Speed");
    w.lCWSpeed->SetBounds(links, 2, 170, 14);
    w.lcwleertaste = new TLabel(&w);
    w.lcwleertaste->SetName(u"lcwleertaste");
    w.lcwleertaste->SetParent(w.panelButtonsC);
    w.lcwleertaste->SetCaption(Uebersetze(u"Leertaste: Stop"));
    w.lcwleertaste->SetBounds(links, 17, 170, 14);
    // Entering the report-received, locator or DOK field with the bar shown sends key 0.
    for (TEdit* e : {static_cast<TEdit*>(w.Felder.erstr), static_cast<TEdit*>(w.Felder.eloc),
                     static_cast<TEdit*>(w.Felder.edok_)}) {
        // The handler already set is copied and runs first, so its work is kept. Assigning OnEnter
        // anew after this would drop the sending of key 0. showCW is read on each entry into the
        // field, so showing or hiding the bar takes effect at once.
        auto alt = e->OnEnter;
        e->OnEnter = [&w, alt](TObject* s) {
            if (alt) alt(s);
            if (w.showCW) w.DoCW(0);
        };
    }
}

// Does nothing until both the settings and the bar exist, so it can be called early.
void TLogEingabeAM::InitKeyerButtons() {
    if (!oSetups || !panelButtonsC) return;
    const ToSetupGeraeteKeyer& k = Setups().getGeraete()->Keyer;
    lcwleertaste->SetCaption(k.StopESC ? String(u"ESC: Stop") : Uebersetze(u"Leertaste: Stop"));
    IKeyerSS* keyer = LEKeyer();
    TdbProject* p = dbProjectLEHaupt();
    // The running keyer's schema wins, then the one stored in the main project, and with neither
    // schema 1, which means the first text set.
    const Byte schema = keyer ? keyer->Schema() : p ? p->neuRecProject().LogVorgabe.keyer_schema : Byte(1);
    const TTextSatz s = Satz(k, schema);
    for (size_t i = 1; i <= 11; ++i) {
        TSpeedButton* b = btnkeyerf[i - 1];
        const String text = Strings().FindeWertCSV(Integer(i), *s.texte, true);
        b->SetCaption((*s.kuerzel)[i]);
        // A key without a text stays usable if its free mark is set; otherwise it is greyed out.
        b->SetEnabled(!text.empty() || (*s.frei)[i]);
        b->SetHint(text);
        b->SetShowHint(true);
        if (b->Caption().empty()) b->SetCaption(u" ");
    }
    btnCWTexte->SetCaption(Uebersetze(s.caption));
}

// Carries the keyer's state into the main project first and redraws the bar afterwards. If the
// project or the keyer is missing, nothing is stored but the bar is still refreshed.
void TLogEingabeAM::AktualisiereCWKeyer() {
    TdbProject* p = dbProjectLEHaupt();
    IKeyerSS* keyer = LEKeyer();
    if (p && keyer) {
        // The defaults are changed in a local copy and handed back whole, so the other values stay
        // as they were. The CQ text is cut to five characters.
        TLogVorgabe lv = p->getLogVorgabe_();
        lv.keyer_cq = keyer->CQ().substr(0, 5);
        lv.keyer_schema = keyer->Schema();
        p->setLogVorgabe(lv);
        p->Change(eDBChangeStd, u"TLogEingabeAM.AktualisiereCWKeyer");
    }
    InitKeyerButtons();
    if (lCWSpeed) lCWSpeed->SetCaption(SpeedText(keyer));
}

// Splits at the first blank: "599 001" gives "599" and "001". Without a blank, and not in express
// mode, the digits among the first three characters form the report: "599001" gives "599" and
// "001", "59A12" gives "59" and "A12". Texts of up to three characters, or starting with three
// non-digits, stay whole with an empty number.
void TLogEingabeAM::TeileRST(const String& text, bool express, String& rst, String& nr) {
    const size_t blank = text.find(u' ');
    if (blank != String::npos) {
        rst = text.substr(0, blank);
        nr = text.substr(blank + 1);
        return;
    }
    rst = text;
    nr.clear();
    if (express || text.size() <= 3) return;
    String ziffern;
    for (size_t i = 0; i < 3; ++i)
        if (text[i] >= u'0' && text[i] <= u'9') ziffern += text[i];
    if (ziffern.empty()) return;
    rst = ziffern;
    nr = text.substr(ziffern.size());
}

// Keys 1 to 11 come from the buttons and function keys, 0 from entering a field. The keyer is
// opened on first use with the project's schema; if it is still closed after that, nothing is
// sent.
void TLogEingabeAM::DoCW(Integer taste) {
    IKeyerSS* keyer = LEKeyer();
    if (!keyer) return;
    keyer->Protokoll(u"LE Keyer DoCW in " + IntToStr(taste));
    TdbProject* p = dbProjectLEHaupt();
    const TLogVorgabe lv = p ? p->getLogVorgabe_() : TLogVorgabe{};
    if (!keyer->isOpen()) keyer->open(lv.keyer_schema, [this] { TimerCATTimer(nullptr); });
    if (keyer->isOpen()) {
        keyer->SetCQ(lv.keyer_cq.Ansi());
        const ToSetupEigDaten* eig = oSetups ? Setups().getEigDaten() : nullptr;
        String qth = eig ? eig->VOrt : String();
        // The place loses everything up to its first blank and the name everything from it on:
        // "12345 Musterstadt" becomes "Musterstadt", "Hans Georg" becomes "Hans". Texts without a
        // blank stay whole.
        if (const size_t b = qth.find(u' '); b != String::npos) qth = qth.substr(b + 1);
        String name = eig ? eig->Name_ : String();
        if (const size_t b = name.find(u' '); b != String::npos) name = name.substr(0, b);
        const String rstText = Trim(Felder.ersts->Text());
        // Key 0 is not repeated while call and report match the last line sent, so moving between
        // the fields does not send again. The numbered keys skip this test and can repeat.
        if (taste == 0 && rstText == altcwrst && Felder.ecall->Text() == altcwcall) return;
        String rst, nr;
        TeileRST(Felder.ersts->Text(), aktlbmode == eLELayoutXPress, rst, nr);
        altcwcall = Felder.ecall->Text();
        // The number goes out in two forms, because it may hold blanks itself: "001 B05" is sent
        // as it is and as "001/B05".
        String mitSlash = nr;
        for (Char& c : mitSlash)
            if (c == u' ') c = u'/';
        TLEKeyerZeile z;
        z.Taste = taste;
        z.Schema = lv.keyer_schema;
        z.RSTs_oSlash = StringToAnsi(Trim(nr));
        z.RSTs_mSlash = StringToAnsi(Trim(mitSlash));
        TCWSetupProjekt sicht(p);
        z.ECall = StringToAnsi(oSetups ? Setups().GetGlobCall(false, false, &sicht) : String());
        z.EName = StringToAnsi(name);
        z.EQTH = StringToAnsi(qth);
        z.FCall = StringToAnsi(altcwcall);
        z.RSTNr = StringToAnsi(rst);
        z.FName = StringToAnsi(Felder.ename->Text());
        keyer->SendeZeile(z);
        // Joined again with one blank so that it compares with the field's text on the next key 0:
        // "599" and "001" are remembered as "599 001".
        altcwrst = Trim(rst + u" " + Trim(nr));
    }
    keyer->Protokoll(u"LE Keyer DoCW out");
}

void TLogEingabeAM::CWSpeed(bool hoch) {
    IKeyerSS* keyer = LEKeyer();
    if (!keyer) return;
    keyer->ChangeSpeedPgUpDown(hoch);
    if (lCWSpeed) lCWSpeed->SetCaption(SpeedText(keyer));
}

// With the right panel the texts are edited there and this method ends at once. Otherwise the bar
// is refreshed after the keyer's own input. A null Sender leaves the focus where it is.
void TLogEingabeAM::btnCWTexteClick(TObject* Sender) {
    if (KV7Fkt(eKV7FktRechts)) {
        LEOeffneRechtsGruppe(this, &TLogeingamControlRechtsCtrl::ID_Gruppe_Keyer);
        return;
    }
    if (IKeyerSS* keyer = LEKeyer()) keyer->EingabeTexte(0, aktlbmode == eLELayoutXPress, false, false, keyer->eKeyerTyp(), u"");
    AktualisiereCWKeyer();
    if (Sender && Felder.ecall->CanFocus()) Felder.ecall->SetFocus();
}

// A key that is used up is set to 0 and answered with true. F3, for example, becomes DoCW(3).
bool TLogEingabeAM::CWTaste(Word& Key) {
    if (Key >= VK_F1 && Key <= VK_F11) {
        DoCW(Integer(Key - VK_F1) + 1);
        Key = 0;
        return true;
    }
    if (Key == VK_PRIOR || Key == VK_NEXT) {
        CWSpeed(Key == VK_PRIOR);
        Key = 0;
        return true;
    }
    // The blank is swallowed only if it really stopped a message; otherwise it reaches the field
    // as a normal character.
    if (Key == VK_SPACE && CWStop(false)) {
        Key = 0;
        return true;
    }
    return false;
}

// Exactly one of the two keys stops, as StopESC says: with it set, a call with mitEsc false is
// refused. The tests for null stand before the settings are read and must stay in that order. True
// means that Stop was called.
bool TLogEingabeAM::CWStop(bool mitEsc) {
    IKeyerSS* keyer = LEKeyer();
    if (!showCW || !keyer || !oSetups || Setups().getGeraete()->Keyer.StopESC != mitEsc) return false;
    if (!keyer->StopCW_moeglich()) return false;
    keyer->Stop();
    return true;
}

// The CW keyer as a user meets it in the running program: a WinKeyer of the test's own on a
// serial port mapped to a pseudo-terminal, switched on from the QSO entry's options bar, a stored
// text of the QSO set keyed with F2 for the call typed, the speed raised with PgUp and the
// sending stopped with the space bar.
#include "apps/tests/common/laufendes_programm.h"

#include "devices/keyer_eingabe.h"
#include "devices/keyer_texte.h"
#include "devices/link/tests/common/pty_rig.h"
#include "devices/tests/common/keyer_geraete.h"
#include "foundation/dictionary.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/input_sim.h"
#include "ui/menus/zeile_eingabe.h"
#include "ui/menus/geraete_rolle.h"

#include <gtest/gtest.h>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

std::string H(std::initializer_list<int> b) {
    std::string s;
    for (int c : b) s += static_cast<char>(c);
    return s;
}

class KeyerWeg : public kvtest::TLaufendesProgramm {
protected:
    kv::test::TSchreibGeraet winkey{kv::test::TSchreibGeraet::Art::Antwortet};

    void SetUp() override {
        Starte("kv_keyer_weg_", {}, [] {
            ToSetupGeraeteKeyer& k = oSetups->getGeraete()->Keyer;
            k.Keyer_Typ = eKeyerWinKey;
            k.Keyer_Winkey_RS232.Port = 21;
            k.Keyer_Winkey_RS232.Baud = u"1200";
            k.Keyer_WinKey_BPMSpeed = 100;
            CWKeyerEingFkt().ResetTexte(2);
            k.Frei2[2] = false;
            k.Merken2[2] = false;
            k.StopESC = false;
            k.SofortSenden = true;
            oSetups->getEigDaten()->VRufzeichen = u"dk0xy";
            oSetups->getEigDaten()->Name_ = u"Hans Muster";
            oSetups->getEigDaten()->VOrt = u"53111 Bonn";
        });
        kv::test::ComAuf(21, winkey.Pfad());
    }
    static TMenuItem* Eintrag(TPopupMenu* m, const char* text) {
        for (Integer i = 0; m && i < m->Items().Count(); ++i)
            if (U8(m->Items().Items(i)->Caption()) == U8(Uebersetze(Utf8ToString(text)))) return m->Items().Items(i);
        return nullptr;
    }
    std::string Warte(size_t n) {
        kv::test::PumpeBis([&] { return winkey.Bytes().size() >= n; }, kWarteGrenzeMs);
        Pumpe(5);
        const std::string s = winkey.Text();
        winkey.Leere();
        return s;
    }
};

TEST_F(KeyerWeg, TheEntrysKeyerSwitchOpensTheWinKeyerAndF2KeysTheAnswerOfTheQSOSet) {
    TLogEingabeAM& le = OeffneEingabe();
    TdbProject* p = le.aktdbProjectLE();
    ASSERT_NE(p, nullptr);
    TLogVorgabe lv = p->getLogVorgabe_();
    lv.keyer_schema = 2;  // the QSO set
    p->setLogVorgabe(lv);
    TMenuItem* ein = Eintrag(le.popupOptionenKeyer, "einschalten");
    ASSERT_NE(ein, nullptr);
    ein->Click();
    ASSERT_NE(StationsGeraete().Keyer(), nullptr);
    ASSERT_TRUE(StationsGeraete().Keyer()->isOpen()) << "boxes: " << (boxen.empty() ? "" : boxen.back());
    EXPECT_TRUE(le.showCW);
    EXPECT_EQ(Warte(7), H({0x13, 0x13, 0x13, 0x00, 0x02, 0x02, 20}));

    le.Felder.ecall->SetText(u"DL1ABC");
    le.Felder.ersts->SetText(u"599");
    if (le.Felder.ecall->CanFocus()) le.Felder.ecall->SetFocus();
    const auto gedrueckt = std::chrono::steady_clock::now();
    kv::test::DrueckeTaste(le.Felder.ecall, VK_F2);
    const std::string bt = H({0x1B, 'B', 'T'});
    const std::string text = "DL1ABC DE DK0XY " + bt + " GD DR OP " + bt + " UR RST IS 599 " + bt + " MY NAME IS HANS " +
                             bt + " QTH IS BONN " + bt + " OK ?  BK";
    ASSERT_TRUE(kv::test::PumpeBis([&] { return !winkey.Bytes().empty(); }, kWarteGrenzeMs));
    EXPECT_LT(winkey.Bytes().front().zeit - gedrueckt, std::chrono::milliseconds(500));
    SaveFormScreenshot(haupt, u"keyer_weg_eingabe");
    EXPECT_EQ(Warte(text.size()), text);

    kv::test::DrueckeTaste(le.Felder.ecall, VK_PRIOR);
    EXPECT_EQ(Warte(2), H({0x02, 21}));
    EXPECT_EQ(StationsGeraete().Keyer()->GetSpeed(), 105);
    kv::test::DrueckeTaste(le.Felder.ecall, VK_SPACE);
    EXPECT_EQ(Warte(1), H({0x0A}));

    // The switch again: the bar goes; the keyer stays for the next press.
    ein->Click();
    EXPECT_FALSE(le.showCW);
}

// A shown button of the caption below c.
TButton* Knopf(TWinControl* c, const String& caption) {
    for (Integer i = 0; c && i < c->ControlCount(); ++i) {
        TControl* k = c->Controls(i);
        if (!k->Visible()) continue;
        if (auto* b = dynamic_cast<TButton*>(k); b && b->Caption() == caption) return b;
        if (auto* w = dynamic_cast<TWinControl*>(k))
            if (TButton* b = Knopf(w, caption)) return b;
    }
    return nullptr;
}

// The entry's keyer settings: "Texte festlegen" in the side panel opens the text editor; the F1
// text of the QSO set saved there is what F1 keys.
TEST_F(KeyerWeg, TheTextEditorFromTheEntrysKeyerSetsWhatF1Sends) {
    TLogEingabeAM& le = OeffneEingabe();
    TdbProject* p = le.aktdbProjectLE();
    ASSERT_NE(p, nullptr);
    TLogVorgabe lv = p->getLogVorgabe_();
    lv.keyer_schema = 2;
    p->setLogVorgabe(lv);
    int gezeigt = 0;
    SetFormShownHook([&](TCustomForm* f) {
        auto* w = dynamic_cast<TCWKeyerEingForm*>(f);
        if (!w || !w->IsModal()) return;
        ++gezeigt;
        w->rTextSchema[2]->SetChecked(true);  // the QSO set
        w->eT[2][1]->SetText(String());
        kv::test::TippeText(w->eT[2][1], u"vvv de #ecall");
        w->btnEndekv4->Click();
    });
    // The entry's keyer button: the editor at once, or with the side panels the keyer group
    // and its "Texte festlegen".
    le.btnCWTexte->Click();
    Pumpe();
    if (gezeigt == 0) {
        TButton* texte = Knopf(haupt, Uebersetze(u"Texte festlegen"));
        ASSERT_NE(texte, nullptr);
        texte->Click();
        Pumpe();
    }
    SetFormShownHook(nullptr);
    ASSERT_EQ(gezeigt, 1);
    EXPECT_EQ(U8(KeyerText(oSetups->getGeraete()->Keyer.Texte2, 1)), "vvv de #ecall");

    TMenuItem* ein = Eintrag(le.popupOptionenKeyer, "einschalten");
    ASSERT_NE(ein, nullptr);
    ein->Click();
    ASSERT_TRUE(StationsGeraete().Keyer()->isOpen());
    Warte(7);
    if (le.Felder.ecall->CanFocus()) le.Felder.ecall->SetFocus();
    kv::test::DrueckeTaste(le.Felder.ecall, VK_F1);
    const std::string text = "VVV DE DK0XY";
    EXPECT_EQ(Warte(text.size()), text);
}

// F11 opens the input line; with "Morseschreibmaschine" each typed character is keyed at once,
// and accepting the line sends nothing more.
TEST_F(KeyerWeg, F11sInputLineKeysEachTypedCharacterAtOnce) {
    TLogEingabeAM& le = OeffneEingabe();
    TdbProject* p = le.aktdbProjectLE();
    ASSERT_NE(p, nullptr);
    TLogVorgabe lv = p->getLogVorgabe_();
    lv.keyer_schema = 2;
    p->setLogVorgabe(lv);
    TMenuItem* ein = Eintrag(le.popupOptionenKeyer, "einschalten");
    ASSERT_NE(ein, nullptr);
    ein->Click();
    ASSERT_TRUE(StationsGeraete().Keyer()->isOpen());
    Warte(7);
    std::string waehrend;
    bool gezeigt = false;
    const TDialogResponder alt = SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        auto* f = dynamic_cast<TToolsZeileEingForm*>(q.Form);
        if (q.Kind != dkForm || !f) {
            a.Answered = false;
            return a;
        }
        gezeigt = true;
        for (Char c : String(u"TU")) {
            f->eZeile->SetText(f->eZeile->Text() + c);
            Char k = c;
            f->eZeileKeyPress(f->eZeile, k);
            Pumpe(5);
        }
        waehrend = Warte(2);
        a.Result = mrOk;
        return a;
    });
    if (le.Felder.ecall->CanFocus()) le.Felder.ecall->SetFocus();
    kv::test::DrueckeTaste(le.Felder.ecall, VK_F11);
    Pumpe(10);
    SetDialogResponder(alt);
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(waehrend, "TU");
    EXPECT_EQ(Warte(1), "");  // nothing more after the line was accepted
    EXPECT_EQ(U8(oSetups->getGeraete()->Keyer.TempTexte2[11]), "TU");
}

// Keyer type CAT on transceiver 1, a KENWOOD rig of the test's own: F1 goes out as "KY" blocks,
// no poll reaches the rig while they go, and the polls resume afterwards.
class KeyerCatWeg : public kvtest::TLaufendesProgramm {
protected:
    kv::test::TPtyRig rig{2, 3};

    void SetUp() override {
        Starte("kv_keyer_cat_weg_", {}, [] {
            ToSetupGeraete& g = *oSetups->getGeraete();
            g.CAT.CAT_Nr = 1;
            g.CAT.CAT_Timer = 1;
            g.CAT.CAT_Intervall = 300;
            ToSetupGeraeteEinCAT& e = g.CAT.EinCAT[1];
            e.Hersteller = 2;
            e.Typ = 3;
            e.RS232.Port = 6;  // COM7
            e.RS232.Baud = u"9600";
            g.Keyer.Keyer_Typ = eKeyerCat;
            g.Keyer.Keyer_CAT_TRXNr = 1;
            g.Keyer.Keyer_CAT_BPMSpeed = 100;
            CWKeyerEingFkt().ResetTexte(1);
            g.Keyer.Texte1 = u"CQ CQ CQ DE #ECALL #ECALL #ECALL PSE K;" + g.Keyer.Texte1;
            oSetups->getEigDaten()->VRufzeichen = u"dk0xy";
        });
        kv::test::ComAuf(7, rig.Pfad());
    }
    // Waits with the program's windows and timers running.
};

TEST_F(KeyerCatWeg, F1GoesOutAsKYBlocksWithoutPollsBetweenThem) {
    TLogEingabeAM& le = OeffneEingabe();
    TdbProject* p = le.aktdbProjectLE();
    ASSERT_NE(p, nullptr);
    TLogVorgabe lv = p->getLogVorgabe_();
    lv.keyer_schema = 1;
    p->setLogVorgabe(lv);
    TMenuItem* ein = nullptr;
    for (Integer i = 0; i < le.popupOptionenKeyer->Items().Count(); ++i)
        if (le.popupOptionenKeyer->Items().Items(i)->Caption() == Uebersetze(u"einschalten"))
            ein = le.popupOptionenKeyer->Items().Items(i);
    ASSERT_NE(ein, nullptr);
    // Rig control first: the CAT button; its polls ask the rig at the timer's ticks.
    le.btnCATanClick(le.btncat_);
    Pumpe();
    ASSERT_TRUE(StationsGeraete().Cat()->isOpen()) << (boxen.empty() ? "" : boxen.back());
    auto polls = [&](size_t ab) {
        size_t n = 0;
        const std::string r = rig.Empfangen();
        for (size_t i = r.find("IF;", ab); i != std::string::npos; i = r.find("IF;", i + 1)) ++n;
        return n;
    };
    ASSERT_TRUE(PumpeBis([&] { return polls(0) >= 2; }, 4000)) << rig.Empfangen();
    // The keyer takes the open link.
    ein->Click();
    ASSERT_TRUE(StationsGeraete().Keyer()->isOpen()) << (boxen.empty() ? "" : boxen.back());
    le.Felder.ecall->SetText(u"DL1ABC");
    if (le.Felder.ecall->CanFocus()) le.Felder.ecall->SetFocus();
    rig.Leeren();
    kv::test::DrueckeTaste(le.Felder.ecall, VK_F1);
    const std::string b1 = "KY CQ CQ CQ DE DK0XY DK0XY ;", b2 = "KY DK0XY PSE K" + std::string(13, ' ') + ";";
    ASSERT_TRUE(PumpeBis([&] { return rig.Empfangen().find(b2) != std::string::npos; }, 4000)) << rig.Empfangen();
    const std::string r = rig.Empfangen();
    const size_t a = r.find(b1), e = r.find(b2);
    ASSERT_NE(a, std::string::npos) << r;
    EXPECT_EQ(r.substr(a, e + b2.size() - a), b1 + b2);  // nothing between the blocks
    // And afterwards the polls come again.
    ASSERT_TRUE(PumpeBis([&] { return rig.Empfangen().find("IF;", e) != std::string::npos; }, 4000))
        << rig.Empfangen();
    // Switching the keyer off leaves rig control its link.
    ein->Click();
    EXPECT_TRUE(StationsGeraete().Cat()->isOpen());
}

}  // namespace

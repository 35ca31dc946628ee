// What the user types into the QSO entry of the running program reaches the logbook as typed:
// characters that double as key codes ("{", "(", "&") are text with and without Shift and AltGr, a
// text the 8-bit record cannot hold is refused with a message and kept for correction, and a text
// longer than a field stores is not taken.
#include "apps/start/korvane_start.h"

#include "core/settings/setups.h"
#include "entry/window/logeingabe.h"
#include "entry/window/modul_le.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class QSOEingabeZeichen : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_le_zeichen_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
        TLogVorgabe& lv = logbuch->neuRecProject().LogVorgabe;
        lv.plauspruefung = 1;
        lv.DatumAuto = 1;
        lv.UTCfAuto = 1;
        logbuch->Change(eDBChangeStd, u"test");
        oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
        Pumpe();
        ASSERT_NE(KVModulLEFkt().kvlogeingabeam, nullptr);
        le = KVModulLEFkt().kvlogeingabeam;
        tabelle = "LB6" + std::string(5 - std::to_string(logbuch->autore()).size(), '0') + std::to_string(logbuch->autore());
    }
    // The QSO's stored texts of the given fields, joined by "|", read from the logbook file.
    std::vector<std::string> Zeile(const std::string& spalten, const String& call) const {
        return Abfrage("SELECT " + spalten + " FROM " + tabelle + " WHERE CALL = '" + U8(call) + "'");
    }
    // The record's fields of the QSO, read back by the program's own table object.
    String Feld(const String& call, Integer nr) {
        TdbQSO q(&Projecte().getAktProject()->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        return q.Search_(eKCall, call, eDBLimit1, eDBSearchGleich, String()) ? q.LbGet(nr) : String(u"<fehlt>");
    }
    void Speichere() {
        kv::test::DrueckeTaste(le->Felder.ecall, VK_F10);
        Pumpe();
        le->TimerSpeichern->SetEnabled(false);  // the next save is no double click
    }

    TdbProject* logbuch = nullptr;
    TLogEingabeAM* le = nullptr;
    std::string tabelle;
};

// Types the text as a keyboard gives it: letters, digits and blanks on their keys (capitals with
// Shift), every other character with the shift state of the case (a US keyboard's Shift, a German
// keyboard's AltGr, or none as a keyboard that has the character on a key of its own).
void Tippe(TWinControl* feld, const String& text, TShiftState shift, bool altGr) {
    for (Char c : text) {
        const bool taste = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ';
        if (taste)
            kv::test::TippeText(feld, String(1, c));
        else
            kv::test::TippeZeichen(feld, c, shift, altGr);
    }
}

// "{" is VK_F12 (clears the entry), "(" VK_DOWN, "&" VK_UP, "%" VK_LEFT, "!" VK_PRIOR, '"' VK_NEXT,
// "#" VK_END, "$" VK_HOME as character codes: typed, each is a character of the field.
TEST_F(QSOEingabeZeichen, CharactersThatAreKeyCodesAreStoredAsTypedWithAndWithoutShiftAndAltGr) {
    auto& f = le->Felder;
    struct Art {
        const char16_t* call;
        TShiftState shift;
        bool altGr;
    } const arten[] = {{u"OH2AA", 0, false}, {u"OH2AB", ssShift, false}, {u"OH2AC", 0, true}};
    struct Eingabe {
        TqkEdit* feld;
        const char16_t* text;
    } const eingaben[] = {
        {f.eremarks, u"a{b (1) & 5% !\"#$ }"},
        {f.ename, u"A&B"},
        {f.eqth, u"Rome (RM)"},
    };
    for (const Art& a : arten) {
        SCOPED_TRACE(U8(a.call) + (a.altGr ? " AltGr" : a.shift ? " Shift" : " ohne"));
        f.ecall->SetFocus();
        kv::test::TippeText(f.ecall, a.call);
        for (const Eingabe& e : eingaben) {
            e.feld->SetText(String());
            Tippe(e.feld, e.text, a.shift, a.altGr);
            EXPECT_EQ(U8(e.feld->Text()), U8(e.text));
            EXPECT_EQ(U8(f.ecall->Text()), U8(a.call)) << "the entry was cleared";
        }
        f.ecall->SetFocus();  // every field was left once
        Pumpe();
        for (const Eingabe& e : eingaben) EXPECT_EQ(U8(e.feld->Text()), U8(e.text)) << "changed when left";
        Speichere();
        EXPECT_TRUE(boxen.empty()) << boxen.front();
        boxen.clear();
        EXPECT_EQ(Zeile("NAME||'|'||COMMENT", a.call), std::vector<std::string>{"A&B|a{b (1) & 5% !\"#$ }"});
        EXPECT_EQ(U8(Feld(a.call, 20)), "Rome (RM)");
    }
}

// The record keeps its texts in Windows-1252: é, ë, ø and € are stored; 日本, Сергей and Łukasz would
// come back as "?", so they are refused with a message naming the field and stay there for
// correction; the QSO is saved once they are corrected.
TEST_F(QSOEingabeZeichen, TextsTheRecordCannotHoldAreRefusedWithAMessageAndKeptForCorrection) {
    auto& f = le->Felder;
    struct Fall {
        const char16_t* call;
        TqkEdit* feld;
        const char16_t* text;
        const char* zeichen;  // what the message names; empty: stored as typed
        const char16_t* korrektur;
    } const faelle[] = {
        {u"JA1AA", f.ename, u"日本", "日本", u"Nihon"},
        {u"SP1AA", f.ename, u"Łukasz", "Ł", u"Lukasz"},
        {u"UA1AA", f.eqth, u"Сергей Moskva", "Сергй", u"Moskva"},  // each character once
        {u"LA1AA", f.eremarks, u"Zoë Brønd 5 € café", "", nullptr},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(U8(c.text));
        f.ecall->SetFocus();
        kv::test::TippeText(f.ecall, c.call);
        c.feld->SetText(String());
        kv::test::TippeText(c.feld, c.text);
        f.ecall->SetFocus();  // the field is left
        Pumpe();
        EXPECT_EQ(U8(c.feld->Text()), U8(c.text)) << "the typed text must stay in the field";
        if (!*c.zeichen) {
            EXPECT_TRUE(boxen.empty()) << boxen.front();
            Speichere();
            EXPECT_TRUE(boxen.empty()) << boxen.front();
            EXPECT_EQ(Zeile("COMMENT", c.call), std::vector<std::string>{U8(c.text)});
            continue;
        }
        // A filled field shows its caption inside the edit, so the message takes the field's own.
        const std::string feldname = c.feld == f.ename ? "Name" : "QTH";
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_NE(boxen[0].find(c.zeichen), std::string::npos) << boxen[0];
        EXPECT_NE(boxen[0].find("\"" + feldname + "\""), std::string::npos) << boxen[0];
        boxen.clear();
        Speichere();
        ASSERT_EQ(boxen.size(), 1u) << "the save refuses the QSO with a message";
        EXPECT_NE(boxen[0].find(c.zeichen), std::string::npos) << boxen[0];
        boxen.clear();
        EXPECT_TRUE(Zeile("CALL", c.call).empty()) << "nothing is stored";
        EXPECT_EQ(U8(c.feld->Text()), U8(c.text));
        EXPECT_EQ(U8(f.ecall->Text()), U8(c.call));
        c.feld->SetText(String());
        kv::test::TippeText(c.feld, c.korrektur);
        Speichere();
        EXPECT_TRUE(boxen.empty()) << boxen.front();
        boxen.clear();
        EXPECT_EQ(U8(Feld(c.call, c.feld == f.ename ? 19 : 20)), U8(c.korrektur));
        EXPECT_TRUE(f.ecall->Text().empty());
    }
    // Two such fields saved at once: one box names both, and the focus goes to the first.
    kv::test::TippeText(f.ecall, u"JA2AA");
    kv::test::TippeText(f.ename, u"日本");
    kv::test::TippeText(f.eqth, u"Сергей");
    f.ecall->SetFocus();
    Pumpe();
    boxen.clear();
    Speichere();
    ASSERT_EQ(boxen.size(), 1u);
    for (const char* name : {"Name", "QTH"})
        EXPECT_NE(boxen[0].find(std::string("\"") + name + "\""), std::string::npos) << boxen[0];
    EXPECT_TRUE(f.ename->Focused());
    EXPECT_TRUE(Zeile("CALL", u"JA2AA").empty());
}

// With zeros shown slashed, the call shows a typed zero as "Ø" and stores "0"; in the name, the QTH
// and the remarks "Ø" is a letter: a typed "Ø" and a typed "0" are stored as typed.
TEST_F(QSOEingabeZeichen, WithSlashedZerosTheCallStoresZerosAndTheTextFieldsKeepWhatWasTyped) {
    Setups().getWeitere()->MitNull = true;
    le->NullAnzeigeAnwenden();
    auto& f = le->Felder;
    f.ecall->SetFocus();
    kv::test::TippeText(f.ecall, u"LA0AA");
    EXPECT_EQ(U8(f.ecall->Text()), U8(u"LA\u00D8AA")) << "the call shows its zero slashed";
    struct Fall {
        TqkEdit* feld;
        Integer nr;  // the QSO field
        const char16_t* text;
    } const faelle[] = {
        {f.ename, 19, u"\u00D8ystein 0"},
        {f.eqth, 20, u"Fl\u00D8 10"},
        {f.eremarks, 29, u"\u00D8 0 \u00D8"},
    };
    for (const Fall& c : faelle) {
        c.feld->SetFocus();
        Tippe(c.feld, c.text, 0, false);
    }
    f.ecall->SetFocus();
    Pumpe();
    for (const Fall& c : faelle) EXPECT_EQ(U8(c.feld->Text()), U8(c.text)) << c.nr << ": the field shows what was typed";
    Speichere();
    EXPECT_TRUE(boxen.empty()) << boxen.front();
    EXPECT_EQ(Zeile("CALL", u"LA0AA"), std::vector<std::string>{"LA0AA"});
    for (const Fall& c : faelle) EXPECT_EQ(U8(Feld(u"LA0AA", c.nr)), U8(c.text)) << c.nr;
    Setups().getWeitere()->MitNull = false;
}

// A field takes no more characters than its stored value holds (253): the rest of a 300-character
// QTH or a 600-character remark is not taken while typing, so what the field shows is what is stored.
TEST_F(QSOEingabeZeichen, ATextLongerThanTheFieldStoresIsNotTaken) {
    auto& f = le->Felder;
    struct Fall {
        TqkEdit* feld;
        Integer nr;
        size_t laenge;
    } const faelle[] = {{f.eqth, 20, 300}, {f.eremarks, 29, 600}, {f.ename, 19, 260}};
    kv::test::TippeText(f.ecall, u"OH2LL");
    String getippt[3];
    for (size_t i = 0; i < std::size(faelle); ++i) {
        String text;
        for (size_t k = 0; k < faelle[i].laenge; ++k) text += Char(u'a' + (k % 26));
        faelle[i].feld->SetText(String());
        kv::test::TippeText(faelle[i].feld, text);
        getippt[i] = text.substr(0, 253);
        EXPECT_EQ(faelle[i].feld->Text().size(), 253u);
        EXPECT_EQ(U8(faelle[i].feld->Text()), U8(getippt[i]));
    }
    Speichere();
    EXPECT_TRUE(boxen.empty()) << boxen.front();
    for (size_t i = 0; i < std::size(faelle); ++i) EXPECT_EQ(U8(Feld(u"OH2LL", faelle[i].nr)), U8(getippt[i]));
}

}  // namespace

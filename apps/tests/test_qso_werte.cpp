// The values of a QSO through the running program: times, dates, frequencies, reports and locators
// typed into the real entry window are stored as read, or refused with a notice naming the field
// while the typed text stays for correction; a time typed before the call is kept; a QSO without a
// valid call is not stored; a second QSO with the same station in the same minute is stored.
#include "apps/start/korvane_start.h"

#include "core/settings/setups.h"
#include "entry/panes/logpane_form.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/window/modul_le.h"
#include "foundation/dates.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class QSOEingabeWerte : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_le_werte_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
    }

    // The entry on the main tab with the log defaults of a new logbook: plausibility checks, date
    // and start time set automatically; `vorgaben` changes them first.
    TLogEingabeAM& Oeffne(const std::function<void(TLogVorgabe&)>& vorgaben = {}) {
        logbuch = Projecte().getAktProject();
        EXPECT_NE(logbuch, nullptr);
        TLogVorgabe& lv = logbuch->neuRecProject().LogVorgabe;
        lv.plauspruefung = 1;
        lv.DatumAuto = 1;
        lv.UTCfAuto = 1;
        lv.UTCfAutoCall = 0;
        lv.UTCfAutoSpeichern = 0;
        if (vorgaben) vorgaben(lv);
        logbuch->Change(eDBChangeStd, u"test");
        oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
        Pumpe();
        TLogEingabeAM* le = KVModulLEFkt().kvlogeingabeam;
        EXPECT_NE(le, nullptr);
        return *le;
    }
    std::string Tabelle() const {
        const std::string nr = std::to_string(logbuch->autore());
        return "LB6" + std::string(5 - nr.size(), '0') + nr;
    }
    // The rows of the call in the logbook file.
    std::vector<std::string> Zeilen(const std::string& spalten, const String& call) {
        return Abfrage("SELECT " + spalten + " FROM " + Tabelle() + " WHERE CALL = '" + U8(call) + "'");
    }
    static void Setze(TEdit* feld, const String& text) {
        feld->SetFocus();
        feld->SetText(String());
        kv::test::TippeText(feld, text);
    }
    // F10 in `feld`; the next save is no double click.
    void Speichere(TLogEingabeAM& le, TEdit* feld) {
        kv::test::DrueckeTaste(feld, VK_F10);
        Pumpe();
        le.TimerSpeichern->SetEnabled(false);
    }
    // The call typed and left, so that it is processed as the operator moves on.
    void Rufzeichen(TLogEingabeAM& le, const String& call) {
        Setze(le.Felder.ecall, call);
        kv::test::DrueckeTaste(le.Felder.ecall, VK_DOWN);
        Pumpe();
    }
    // The notice for a refused text: the field's caption as the window shows it, the text, the reason.
    static std::string Meldung(TLogEingabeAM& le, TEdit* feld, const String& text, const std::string& grund) {
        String c;
        if (TLabel* l = le.Felder.Label(feld))
            for (Char ch : l->Caption())
                if (ch != u'&') c += ch;
        c = Trim(c);
        while (!c.empty() && c.back() == u':') c.pop_back();
        return U8(c) + ": \"" + U8(text) + "\" " + grund;
    }
    String Gespeichert(const String& call, Integer feld) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        if (!q.Search_(eKCall, call, eDBLimit1, eDBSearchGleich, String())) return u"<kein QSO>";
        return Trim(q.LbGet(feld));
    }

    TdbProject* logbuch = nullptr;
};

// The start and end time as typed: four digits are hours and minutes, six digits add the seconds,
// 00:00 is midnight; a text that is no time of day gets a notice naming the field when it is left
// and when F10 is pressed, stays in the field, and the QSO is not stored.
TEST_F(QSOEingabeWerte, TimesAreStoredAsTypedOrRefusedWithANoticeAndNothingStored) {
    TLogEingabeAM& le = Oeffne();
    auto& f = le.Felder;
    struct Fall {
        const char16_t* call;
        bool ende;                // typed into the end time
        const char16_t* text;
        const char* timeOn;       // TIME_ON column; nullptr: refused
        const char16_t* gezeigt;  // the field after it was left
        const char16_t* sekunden; // field 44 (start with seconds) or the stored end time
    } const faelle[] = {
        {u"OH2AA", false, u"1234", "1234", u"12:34", u"12:34:00"},
        {u"OH2AB", false, u"1805", "1805", u"18:05", u"18:05:00"},
        {u"OH2AC", false, u"930", "0930", u"09:30", u"09:30:00"},
        {u"OH2AD", false, u"00:00", "0000", u"00:00", u"00:00:00"},
        {u"OH2AE", false, u"180530", "1805", u"18:05", u"18:05:30"},
        {u"OH2AF", false, u"18:05:30", "1805", u"18:05", u"18:05:30"},
        {u"OH2AG", true, u"1810", "", u"18:10", u"18:10"},
        {u"OH2BA", false, u"579", nullptr, u"579", nullptr},
        {u"OH2BB", false, u"2561", nullptr, u"2561", nullptr},
        {u"OH2BC", false, u"25:00", nullptr, u"25:00", nullptr},
        {u"OH2BD", false, u"24:00", nullptr, u"24:00", nullptr},
        {u"OH2BE", false, u"18:60", nullptr, u"18:60", nullptr},
        {u"OH2BF", false, u"9:5", nullptr, u"9:5", nullptr},
        {u"OH2BG", false, u"7", nullptr, u"7", nullptr},
        {u"OH2BH", true, u"99:99", nullptr, u"99:99", nullptr},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(U8(c.text));
        boxen.clear();
        Rufzeichen(le, c.call);
        TEdit* feld = c.ende ? f.eutct : f.eutcf;
        Setze(feld, c.text);
        kv::test::DrueckeTaste(feld, VK_DOWN);  // left towards the next field
        Pumpe();
        EXPECT_EQ(U8(feld->Text()), U8(c.gezeigt));
        const std::string meldung = Meldung(le, feld, c.text, "is not a valid time (hh:mm or hh:mm:ss).");
        if (!c.timeOn) {
            EXPECT_EQ(boxen, std::vector<std::string>{meldung}) << "the notice when the field is left";
        } else {
            EXPECT_TRUE(boxen.empty()) << boxen.front();
        }
        boxen.clear();
        feld->SetFocus();
        Speichere(le, feld);
        if (!c.timeOn) {
            EXPECT_EQ(boxen, std::vector<std::string>{meldung}) << "the notice at the save";
            EXPECT_TRUE(Zeilen("CALL", c.call).empty()) << "nothing is stored";
            EXPECT_EQ(U8(feld->Text()), U8(c.text)) << "the text stays for correction";
            EXPECT_EQ(le.LEActiveControl(), feld);
            le.btnLEClearClick(le.btnLEClear);
            Pumpe();
            le.timertoolbar->SetEnabled(false);
            continue;
        }
        EXPECT_TRUE(boxen.empty()) << boxen.front();
        if (!c.ende) {
            EXPECT_EQ(Zeilen("TIME_ON", c.call), std::vector<std::string>{c.timeOn});
            EXPECT_EQ(U8(Gespeichert(c.call, 44)), U8(c.sekunden));
        } else {
            ASSERT_EQ(Zeilen("CALL", c.call).size(), 1u);
            EXPECT_EQ(U8(Gespeichert(c.call, 37)), U8(c.sekunden));
        }
    }
}

// A date, time, frequency, report or locator that cannot be read is refused with a notice naming
// the field; the typed text stays and nothing is stored. What the fields complete or correct is
// stored so: "15" is the 15th of this month, a locator goes into capitals and keeps an 8-character
// form. The key filter is off, so that every character reaches the fields.
TEST_F(QSOEingabeWerte, ImpossibleValuesAreRefusedNamingTheFieldAndTheTextIsKept) {
    TLogEingabeAM& le = Oeffne([](TLogVorgabe& lv) { lv.plauspruefung = 0; });
    auto& f = le.Felder;
    // "15" is this month's 15th; before the 15th a day that has come already stands in.
    const String heute = Dates().TodayStringUTC(u"yyyy-mm-dd");
    const String tag = heute.substr(8, 2) >= u"15" ? String(u"15") : String(u"01");
    const String fuenfzehn = heute.substr(0, 8) + tag;
    struct Fall {
        TEdit* feld;
        const char16_t* text;
        const char* meldung;   // the reason the notice gives; nullptr: stored
        Integer nr;            // the stored QSO field
        String gespeichert;
    } const faelle[] = {
        {f.eDate, u"2026-02-30", "is not a valid date (yyyy-mm-dd).", 0, {}},
        {f.eDate, u"2026-13-45", "is not a valid date (yyyy-mm-dd).", 0, {}},
        {f.eDate, u"2026-3-4", "is not a valid date (yyyy-mm-dd).", 0, {}},
        {f.eDate, u"32", "is not a valid date (yyyy-mm-dd).", 0, {}},
        {f.eDate, u"0000-00-00", "is not a valid date (yyyy-mm-dd).", 0, {}},
        {f.eDate, u"1899-12-31", "is not a valid date (yyyy-mm-dd).", 0, {}},
        {f.eDate, u"2400-01-01", "is not a valid date (yyyy-mm-dd).", 0, {}},
        {f.eDate, tag.c_str(), nullptr, 1, fuenfzehn.substr(8, 2) + u"." + fuenfzehn.substr(5, 2) + u"." + fuenfzehn.substr(0, 4)},
        {f.efreq1, u"abc", "is not a valid frequency in MHz.", 0, {}},
        {f.efreq1, u"144.300.5", "is not a valid frequency in MHz.", 0, {}},
        {f.efreq1, u"-5", "is not a valid frequency in MHz.", 0, {}},
        {f.efreq1, u"1e3", "is not a valid frequency in MHz.", 0, {}},
        {f.efreq1, u"0", "is not a valid frequency in MHz.", 0, {}},
        {f.efreq1, u"7.074", nullptr, 18, u"7,074"},
        {f.ersts, u"abc", "is not a valid report.", 0, {}},
        {f.erstr, u"5999999", "is not a valid report.", 0, {}},
        {f.erstr, u"-12", nullptr, 31, u"-12"},
        {f.erstr, u"O", nullptr, 31, u"O"},
        {f.ersts, u"RO", nullptr, 30, u"RO"},
        {f.erstr, u"RRR", nullptr, 31, u"RRR"},
        {f.ersts, u"OR", "is not a valid report.", 0, {}},
        {f.eloc, u"ZZ99ZZ", "is not a valid locator.", 0, {}},
        {f.eloc, u"jo62qm", nullptr, 6, u"JO62QM"},
        {f.eloc, u"JO62QM12", nullptr, 6, u"JO62QM12"},
    };
    int n = 0;
    for (const Fall& c : faelle) {
        SCOPED_TRACE(U8(c.feld->Name()) + " " + U8(c.text));
        const String call = u"DL" + IntToStr(1 + n / 26) + u"A" + String(1, Char(u'A' + n % 26));
        ++n;
        boxen.clear();
        Rufzeichen(le, call);
        Setze(c.feld, c.text);
        kv::test::DrueckeTaste(c.feld, VK_DOWN);
        Pumpe();
        const std::string meldung = c.meldung ? Meldung(le, c.feld, c.text, c.meldung) : std::string();
        if (c.meldung) {
            EXPECT_EQ(boxen, std::vector<std::string>{meldung}) << "the notice when the field is left";
            EXPECT_EQ(U8(c.feld->Text()), U8(c.text));
        } else {
            EXPECT_TRUE(boxen.empty()) << boxen.front();
        }
        boxen.clear();
        c.feld->SetFocus();
        Speichere(le, c.feld);
        if (c.meldung) {
            EXPECT_EQ(boxen, std::vector<std::string>{meldung}) << "the notice at the save";
            EXPECT_TRUE(Zeilen("CALL", call).empty()) << "nothing is stored";
            EXPECT_EQ(U8(c.feld->Text()), U8(c.text)) << "the text stays for correction";
            le.btnLEClearClick(le.btnLEClear);
            Pumpe();
            le.timertoolbar->SetEnabled(false);
            continue;
        }
        EXPECT_TRUE(boxen.empty()) << boxen.front();
        ASSERT_EQ(Zeilen("CALL", call).size(), 1u);
        const std::string gespeichert = U8(Gespeichert(call, c.nr));
        // The frequency is stored with the decimals of the settings.
        EXPECT_EQ(c.nr == 18 ? gespeichert.substr(0, U8(c.gespeichert).size()) : gespeichert, U8(c.gespeichert));
    }
}

// A start time (and a date) typed before the call stays when the call is left, whether the time
// follows the call or is taken when the call is left, and also after the quiet pass of the typed
// call; without a typed time the automatic one comes.
TEST_F(QSOEingabeWerte, ATimeTypedBeforeTheCallIsNotOverwrittenByTheAutomaticTime) {
    TLogEingabeAM& le = Oeffne();
    auto& f = le.Felder;
    TLogVorgabe& lv = logbuch->neuRecProject().LogVorgabe;
    const String gestern = Dates().DateToDateString(Dates().TodayUTC() - 1, u"yyyy-mm-dd");
    struct Fall {
        const char16_t* call;
        bool zeitMitCall;  // UTCfAutoCall
        bool stille;       // the quiet pass 1000 ms after typing runs before the call is left
        const char16_t* zeit;
    } const faelle[] = {
        {u"JA1AA", false, false, u"0815"},
        {u"JA1AB", true, false, u"0816"},
        {u"JA1AC", false, true, u"0817"},
        {u"JA1AD", true, true, u"0818"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(U8(c.call));
        lv.UTCfAutoCall = c.zeitMitCall;
        Setups().getAnimation()->LEListesofortaktualisieren = c.stille;
        boxen.clear();
        Setze(f.eDate, gestern);
        Setze(f.eutcf, c.zeit);
        Setze(f.ecall, c.call);
        if (c.stille) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1100));
            Pumpe();
        }
        kv::test::DrueckeTaste(f.ecall, VK_DOWN);
        Pumpe();
        const std::string zeit = U8(c.zeit);
        EXPECT_EQ(U8(f.eutcf->Text()), zeit.substr(0, 2) + ":" + zeit.substr(2, 2));
        Speichere(le, f.ename);
        EXPECT_TRUE(boxen.empty()) << boxen.front();
        EXPECT_EQ(Zeilen("TIME_ON", c.call), std::vector<std::string>{zeit});
        EXPECT_EQ(U8(Gespeichert(c.call, 1)), U8(gestern.substr(8, 2) + u"." + gestern.substr(5, 2) + u"." + gestern.substr(0, 4)));
    }
    // A time the program put there is no typed time: leaving the call puts the current one in.
    lv.UTCfAutoCall = 0;
    const String anders = Dates().TimeToTimeString(Dates().IncTime(Dates().CurrentTimeUTC(), 2, 0, 0), u"hh:mm");
    f.eutcf->SetText(anders);
    Rufzeichen(le, u"JA1AE");
    EXPECT_NE(U8(f.eutcf->Text()), U8(anders));
    EXPECT_FALSE(f.eutcf->Text().empty());
}

// F10 without a call asks for it; "No" stores nothing and says so, the typed values stay. A call
// that is no call is named in the prefix notice and in the save's notice, and is not stored.
TEST_F(QSOEingabeWerte, AQsoWithoutAValidCallIsNeverStored) {
    TLogEingabeAM& le = Oeffne([](TLogVorgabe& lv) { lv.plauspruefung = 0; });
    auto& f = le.Felder;
    const std::string alle = "SELECT count(*) FROM " + Tabelle();
    struct Fall {
        const char16_t* call;
        std::vector<std::string> beimVerlassen, beimSpeichern;
        int neueZeilen;
    } const faelle[] = {
        {u"", {}, {"No call sign given. Enter the call sign now?", "A QSO without a call sign is not possible"}, 0},
        {u"!!!", {"!!!: Präfix nicht gefunden"}, {"Call: \"!!!\" is not a valid call sign."}, 0},
        {u"DL", {}, {"Call: \"DL\" is not a valid call sign."}, 0},
        {u"DL1ABC", {}, {}, 1},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(U8(c.call));
        const std::string vorher = Abfrage(alle).at(0);
        boxen.clear();
        Setze(f.ecall, c.call);
        Setze(f.ename, u"Otto");  // the call field is left
        Pumpe();
        EXPECT_EQ(boxen, c.beimVerlassen);
        boxen.clear();
        Speichere(le, f.ename);
        EXPECT_EQ(boxen, c.beimSpeichern);
        EXPECT_EQ(std::stoi(Abfrage(alle).at(0)), std::stoi(vorher) + c.neueZeilen);
        if (c.neueZeilen) {
            EXPECT_EQ(Zeilen("CALL||'|'||NAME", c.call), std::vector<std::string>{"DL1ABC|Otto"});
        } else {
            EXPECT_EQ(U8(f.ename->Text()), "Otto") << "what was typed stays";
            EXPECT_EQ(U8(f.ecall->Text()), U8(c.call));
            le.btnLEClearClick(le.btnLEClear);
            Pumpe();
            le.timertoolbar->SetEnabled(false);
        }
    }
}

// The same station twice in one minute on the same band and mode (JA1ABC on 7.030 CW): the entry asks nothing and
// stores both; the second QSO gets the next second of the minute. The entry's counters show the
// earlier QSO while the call is typed again.
TEST_F(QSOEingabeWerte, ASecondQsoWithTheSameStationInTheSameMinuteIsStoredWithoutAQuestion) {
    TLogEingabeAM& le = Oeffne([](TLogVorgabe& lv) { lv.UTCfAuto = 0; });
    auto& f = le.Felder;
    auto* log = dynamic_cast<TLEControlLog*>(le.LEControlLog.get());
    ASSERT_TRUE(log && log->LogForm);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        boxen.clear();
        Rufzeichen(le, u"JA1ABC");
        if (i == 1) EXPECT_EQ(U8(log->LogForm->llogbucheintraegepanelButtons_anzahl->Caption()), "1");
        Setze(f.eutcf, u"1234");
        Setze(f.efreq1, u"7,030");
        Setze(f.eMode, u"CW");
        Speichere(le, f.eMode);
        EXPECT_TRUE(boxen.empty()) << boxen.front();
    }
    EXPECT_EQ(Zeilen("TIME_ON||'|'||MODE", u"JA1ABC"), (std::vector<std::string>{"1234|CW", "1234|CW"}));
}

}  // namespace

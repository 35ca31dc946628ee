// The field-mapping import of call files into the running program's real background table:
// real files (Windows-1252 or with a byte-order mark, CR LF) in a temporary folder, split by
// comma, semicolon or fixed width; the field rule; and the dialog with its warnings, its file
// choice and its stored last choice.
#include "calls/call_hg_fkt.h"
#include "calls/call_import.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/calls/call_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class CallImport : public ::testing::Test {
protected:
    void SetUp() override {
        TdbCall c(eCallHG, eTreiberSQLite, eDBFlushNein);
        c.LeereTabelle(false);
        ordner = std::filesystem::temp_directory_path() / ("kv_callimport_" + std::to_string(::getpid()));
        std::filesystem::create_directories(ordner);
        altZ = *Setups().getZusatzfelder();
        altW = *Setups().getWeitere();
        altHooks = MessageDialogHooks();
        TMessageDialogHooks h = altHooks;
        h.Achtung = [this](const String&, const String& text) { meldungen.push_back(U8(text)); };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        SetMessageDialogHooks(altHooks);
        *Setups().getZusatzfelder() = altZ;
        *Setups().getWeitere() = altW;
        std::error_code ec;
        std::filesystem::remove_all(ordner, ec);
    }
    String Datei(const std::string& name, const std::string& bytes) {
        const auto p = ordner / name;
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f << bytes;
        return Utf8ToString(p.string());
    }
    // Field value and mark of a call, "-" when it has no record.
    static std::string Wert(const String& call, const std::function<String(TdbCall&)>& feld) {
        TdbCall t(eCallHG, eTreiberSQLite, eDBFlushNein);
        if (!t.FindeCall(call, false)) return "-";
        return U8(feld(t)) + "|" + U8(t.Kennung());
    }
    static Integer Anzahl() {
        TdbCall t(eCallHG, eTreiberSQLite, eDBFlushNein);
        Integer n = 0;
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true)) ++n;
        return n;
    }
    std::filesystem::path ordner;
    std::vector<std::string> meldungen;
    ToSetupZusatzfelder altZ;
    ToSetupWeitere altW;
    TMessageDialogHooks altHooks;
};

String Dig(TdbCall& t) { return t.DIG(); }
String Name(TdbCall& t) { return t.Name(); }

TEST_F(CallImport, LinesSplitByArrangementAndLandInTheField) {
    {
        TdbCall c(eCallHG, eTreiberSQLite, eDBFlushNein);
        c.Clear();
        c.SetCall(u"DL1AB");
        c.SetName(u"Otto");
        c.SetKennung(u"C");
        ASSERT_TRUE(c.Add(eDBAddStd));
    }
    struct Fall {
        const char* name;
        std::string inhalt;
        Integer art;
        const char16_t* feld;
        const char16_t* call;
        String (*lies)(TdbCall&);
        std::string erwartet;
    } faelle[] = {
        {"komma.txt", "DL1AB,1234\r\n", 0, u"DIG", u"DL1AB", Dig, "1234|Z"},
        {"komma2.txt", "DL2CD,12,34\r\n", 0, u"Name", u"DL2CD", Name, "12,34|Z"},
        {"semi.txt", "\"dl3ef\";\"Otto Meier\"\r\n", 1, u"Name", u"DL3EF", Name, "Otto Meier|Z"},
        {"bom.txt", "\xEF\xBB\xBF" "DL4GH;J\xC3\xBCrgen\r\n", 1, u"Name", u"DL4GH", Name, "J\xC3\xBCrgen|Z"},
        {"ansi.txt", "DL5IJ;J\xFCrgen\r\n", 1, u"Name", u"DL5IJ", Name, "J\xC3\xBCrgen|Z"},
        {"lang.txt", "dl1abcdefgh,5\r\n", 0, u"DIG", u"DL1ABCDEFG", Dig, "5|Z"},
        {"breit.txt", "DL6ABC  1234\r\nDL7AB   5678\r\n", 2, u"DIG", u"DL7AB", Dig, "5678|Z"},
    };
    for (const Fall& f : faelle) {
        EXPECT_FALSE(DatenCallEinlesenFkt().Einlesen(f.feld, Datei(f.name, f.inhalt), f.art, {}));
        EXPECT_EQ(Wert(f.call, f.lies), f.erwartet) << f.name;
    }
    // The existing record kept its name; the fixed-width file's first call is found as well.
    EXPECT_EQ(Wert(u"DL1AB", Name), "Otto|Z");
    EXPECT_EQ(Wert(u"DL6ABC", Dig), "1234|Z");
    // A blank line leaves a fixed-width file without a split column: nothing is imported, and
    // lines without the separator add nothing.
    const Integer vorher = Anzahl();
    EXPECT_FALSE(DatenCallEinlesenFkt().Einlesen(u"DIG", Datei("leer.txt", "DL8AB   11\r\n\r\nDL9AB   22\r\n"), 2, {}));
    EXPECT_FALSE(DatenCallEinlesenFkt().Einlesen(u"DIG", Datei("ohne.txt", "DL8AB 11\r\n\r\n"), 0, {}));
    EXPECT_EQ(Anzahl(), vorher);
    // A missing file imports nothing.
    EXPECT_FALSE(DatenCallEinlesenFkt().Einlesen(u"DIG", Utf8ToString((ordner / "fehlt.txt").string()), 0, {}));
    EXPECT_EQ(Anzahl(), vorher);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(CallImport, TheFirstFieldOfANameWinsAndAnUnknownNameImportsNothing) {
    auto& z = *Setups().getZusatzfelder();
    z.M[1].Name = u"Name";
    z.M[2].Name = u"Club";
    const String datei = Datei("club.txt", "DL1AB;Otto\r\nDL2CD;Hans\r\n");
    EXPECT_FALSE(DatenCallEinlesenFkt().Einlesen(u"Name", datei, 1, {}));
    EXPECT_EQ(Wert(u"DL1AB", Name), "Otto|Z");
    EXPECT_EQ(Wert(u"DL1AB", [](TdbCall& t) { return t.M(1); }), "|Z");
    EXPECT_FALSE(DatenCallEinlesenFkt().Einlesen(u"Club", datei, 1, {}));
    EXPECT_EQ(Wert(u"DL2CD", [](TdbCall& t) { return t.M(2); }), "Hans|Z");
    // A name no field has adds no empty records.
    TdbCall c(eCallHG, eTreiberSQLite, eDBFlushNein);
    c.LeereTabelle(false);
    EXPECT_FALSE(DatenCallEinlesenFkt().Einlesen(u"Verein", datei, 1, {}));
    EXPECT_EQ(Anzahl(), 0);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("Verein"), std::string::npos);
    // The progress receiver hears start, the loaded file, every line and the end, and may stop.
    std::vector<std::string> gehoert;
    const bool gestoppt = DatenCallEinlesenFkt().Einlesen(u"Club", datei, 1, [&](Byte m, Integer a, Integer g, const String& e, bool& s) {
        gehoert.push_back(std::to_string(m) + ":" + std::to_string(a) + ":" + std::to_string(g) + ":" + U8(e));
        if (m == 2 && a == 1) s = true;
    });
    EXPECT_TRUE(gestoppt);
    EXPECT_EQ(gehoert, (std::vector<std::string>{"0:0:0:", "1:0:1:", "2:0:1:DL1AB", "2:1:1:DL2CD", "3:1:1:"}));
    EXPECT_EQ(Anzahl(), 1);
}

// The dialog: its three warnings, the file from the open-file dialog, one import with the chosen
// field, and the choice stored for the next opening although the dialog has no OK.
TEST_F(CallImport, TheDialogWarnsImportsAndKeepsTheLastChoice) {
    const String datei = Datei("dig.txt", "DL1AB,1234\r\n");
    Setups().getWeitere()->hgdatenImportdatei.clear();
    Setups().getWeitere()->hgdatenImportart = 0;
    Setups().getWeitere()->hgdatenImportfeld = 0;
    int formen = 0;
    const TDialogResponder alt = SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (q.Kind == dkOpenFile) {
            a.Result = mrOk;
            a.Value = datei;
            return a;
        }
        if (q.Kind == dkForm)
            if (auto* f = dynamic_cast<TDatenCallEinlesenForm*>(q.Form)) {
                ++formen;
                if (formen == 2) {
                    // The next opening offers the last choice.
                    EXPECT_EQ(U8(f->lDatei->Caption()), U8(datei));
                    EXPECT_EQ(f->rdatart->ItemIndex(), 0);
                    EXPECT_EQ(U8(f->eFeld->Items()[f->eFeld->ItemIndex()]), U8(Uebersetze(u"DIG")));
                    f->SetModalResult(mrCancel);
                    a.Answered = false;
                    return a;
                }
                f->Button2Click();
                f->Button1Click();
                f->Button2Click();
                f->rdatart->SetItemIndex(0);
                f->Button2Click();
                f->eFeld->SetItemIndex(f->eFeld->Items().IndexOf(Uebersetze(u"DIG")));
                f->Button2Click();
                EXPECT_EQ(U8(f->lnummer2->Caption()), U8(Uebersetze(u"beendet")));
                SaveFormScreenshot(f, u"call_import_dialog");
                f->SetModalResult(mrCancel);
                a.Answered = false;
                return a;
            }
        a.Result = mrCancel;
        return a;
    });
    DatenCallHGFkt().EinlesenCallDatei();
    DatenCallHGFkt().EinlesenCallDatei();
    SetDialogResponder(alt);
    EXPECT_EQ(formen, 2);
    EXPECT_EQ(meldungen, (std::vector<std::string>{U8(Uebersetze(u"Keine Datei angegeben.")), U8(Uebersetze(u"Keine Dateiart angegeben.")),
                                                   U8(Uebersetze(u"Kein Datenfeld angegeben."))}));
    EXPECT_EQ(Wert(u"DL1AB", Dig), "1234|Z");
}

}  // namespace

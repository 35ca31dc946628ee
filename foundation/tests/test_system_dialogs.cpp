/*
 * Runs the dialog methods of SysDialogs() without a user by putting a scripted responder behind
 * them. A test first sets the next answer, through Waehle, Abbrechen or antwort itself, then calls
 * a method and compares its results with the request recorded in anfragen. Hooks collect error
 * messages in fehler and style switches in stil. An answer stays in force until it is replaced,
 * and the recordings grow over the whole test, so later checks look at back() or at the total
 * size.
 */
#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/file_system.h"
#include "foundation/message_boxes.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

class SystemDialoge : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        // The lambda captures this and reads antwort at call time, so a test can change the answer
        // between two dialogs. The previous responder is kept in alt because TearDown has to put
        // it back before the fixture dies.
        alt = SetDialogResponder([this](const TDialogRequest& r) {
            anfragen.push_back(r);
            return antwort;
        });
        TMessageDialogHooks h;
        h.Fehler = [this](const String& f) { fehler.push_back(f); };
        SetMessageDialogHooks(h);
        // In stil, 0 marks a call of the first hook, 1 a call of the second with true, and 2 one
        // with false. The first hook returns true, so a dialog that ends with styling on leaves 0,
        // 1.
        SetSysStyleHooks({[this](bool) {
                              stil.push_back(0);
                              return true;
                          },
                          [this](bool ein) { stil.push_back(ein ? 1 : 2); }});
    }
    void TearDown() override {
        SetDialogResponder(alt);
        SetMessageDialogHooks({});
        SetSysStyleHooks({});
        SetSysDialogHooks({});
        // The font test installs a GetFontNameUI hook; clearing the hooks here keeps it from
        // reaching the next test.
        EinstellungenHooks() = {};
    }
    void Waehle(const String& wert, Integer filter = 0) {
        // Starting from a fresh answer keeps font, colour or filter values of an earlier one from
        // leaking into this one.
        antwort = TDialogAnswer();
        antwort.Result = mrOk;
        antwort.Value = wert;
        antwort.FilterIndex = filter;
    }
    void Abbrechen() {
        antwort = TDialogAnswer();
        antwort.Result = mrCancel;
    }
    kvtest::TempFolder tmp;
    String T(const std::string& n) { return Utf8ToString(tmp / n); }
    TDialogAnswer antwort;
    TDialogResponder alt;
    std::vector<TDialogRequest> anfragen;
    std::vector<String> fehler;
    std::vector<int> stil;
    TqkSysDialogs& d = SysDialogs();
};

TEST_F(SystemDialoge, OpenChecksTheRequiredNamePart) {
    String dir, name;
    std::filesystem::create_directories(tmp / "TQSL");
    std::filesystem::create_directories(tmp / "x");
    // Both files really exist, so the refusal of other.exe further down can come only from its
    // name, not from a missing file.
    for (const char* n : {"TQSL/TQSL.EXE", "x/other.exe"}) { FILE* f = fopen((tmp / n).c_str(), "w"); fclose(f); }
    Waehle(T("TQSL/TQSL.EXE"));
    // The required name is given as tqsl.exe and the file is TQSL.EXE: the comparison ignores
    // case, and the name comes back as spelled on disk.
    EXPECT_EQ(d.GetOpenDateiname(u"Wo ist tqsl?", u"/opt", u"Programme|*.exe", u"tqsl.exe", dir, name),
              T("TQSL/TQSL.EXE"));
    EXPECT_EQ(dir, T("TQSL"));
    EXPECT_EQ(name, u"TQSL.EXE");
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].Kind, dkOpenFile);
    EXPECT_EQ(anfragen[0].Caption, u"Wo ist tqsl?");
    EXPECT_EQ(anfragen[0].InitialDir, u"/opt");
    EXPECT_EQ(stil, (std::vector<int>{0, 1}));  // styling off during the dialog, then back

    Waehle(T("x/other.exe"));
    EXPECT_EQ(d.GetOpenDateiname(u"?", u"", u"", u"tqsl.exe", dir, name), u"");
    // Both still held the values of the first, successful call, so this shows that a refused
    // choice clears them.
    EXPECT_TRUE(dir.empty() && name.empty());
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0], Uebersetze(u"Datei nicht gefunden:") + u" tqsl.exe");
    Abbrechen();
    EXPECT_EQ(d.GetOpenDateiname(u"?", u"", u""), u"");
    // Three calls with two entries each: styling is switched back after a refused and a cancelled
    // dialog too.
    EXPECT_EQ(stil.size(), 6u);
}

TEST_F(SystemDialoge, SaveForcesTheExtension) {
    String ordner = Utf8ToString(tmp.path());
    Waehle(ordner + u"/report");
    EXPECT_EQ(d.GetSaveDateiname(u"Speichern", ordner, u"liste.html", u"HTML (*.html)|*.html", u"html"),
              ordner + u"/report.html");
    EXPECT_EQ(anfragen.back().Kind, dkSaveFile);
    EXPECT_EQ(anfragen.back().Value, ordner + u"/liste.html");
    // An extension that differs only in case counts as present, so the result is not
    // report.HTML.html.
    Waehle(ordner + u"/report.HTML");
    EXPECT_EQ(d.GetSaveDateiname(u"", ordner, u"", u"", u"html"), ordner + u"/report.HTML");
    Waehle(ordner + u"/b");
    // With a start folder that does not exist, the request carries no folder and just the bare
    // file name, whereas an existing one is joined with the name.
    EXPECT_EQ(d.GetSaveDateiname(u"", u"/gibt/es/nicht", u"liste.html", u"", u"html"), ordner + u"/b.html");
    EXPECT_EQ(anfragen.back().InitialDir, u"");
    EXPECT_EQ(anfragen.back().Value, u"liste.html");
    Abbrechen();
    EXPECT_EQ(d.GetSaveDateiname(u"", ordner, u"x", u"", u"html"), u"");
}

TEST_F(SystemDialoge, FolderChoiceRestoresTheCurrentFolder) {
    String vorher = FileBase().GetDir();
    // The missing folder is not offered as the preset, and cancelling leaves the variable empty
    // instead of keeping the old path.
    String neu = u"/gibt/es/nicht";
    Abbrechen();
    EXPECT_FALSE(d.SelectDirectory(u"wird nicht gezeigt", neu));
    EXPECT_EQ(neu, u"");
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].Kind, dkFolder);
    EXPECT_EQ(anfragen[0].Value, u"");
    EXPECT_EQ(anfragen[0].Caption, Uebersetze(u"Ordner wählen:"));
    std::filesystem::create_directories(tmp / "gewaehlt");
    Waehle(T("gewaehlt"));
    neu = Utf8ToString(tmp.path());
    EXPECT_TRUE(d.SelectDirectory(u"", neu));
    EXPECT_EQ(anfragen.back().Value, Utf8ToString(tmp.path()));
    EXPECT_EQ(neu, T("gewaehlt"));
    // Compared with the folder noted at the start, since choosing a folder must not change the
    // current directory of the process.
    EXPECT_EQ(FileBase().GetDir(), vorher);
}

TEST_F(SystemDialoge, PicturesFontsAndColours) {
    String bild = u"/bilder/alt.jpg";
    { FILE* f = fopen((tmp / "neu.png").c_str(), "w"); fclose(f); }
    Waehle(T("neu.png"));
    EXPECT_TRUE(d.GetOpenBildname(bild, false));
    EXPECT_EQ(bild, T("neu.png"));
    EXPECT_EQ(anfragen.back().Value, u"/bilder/alt.jpg");
    EXPECT_EQ(anfragen.back().Caption, Uebersetze(u"Wo befindet sich die Bilddatei ?"));
    // rfind with start position 0 can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(anfragen.back().Filter.rfind(Uebersetze(u"Alle Dateien") + u" (*.jpg;*.jpeg;*.bmp;*.png)|", 0), 0u);
    EXPECT_TRUE(d.GetOpenBildname(bild, true));
    EXPECT_NE(anfragen.back().Filter.find(u"|*.emf|"), String::npos);
    struct { Integer filter; bool jpg; } faelle[] = {{1, true}, {2, false}, {3, false}};
    for (auto f : faelle) {
        // Starts as the opposite of the expected value, so a call that leaves the flag untouched
        // fails: for filter 2 it goes in as true and must come out as false.
        bool jpg = !f.jpg;
        Waehle(T("aus"), f.filter);
        EXPECT_TRUE(d.GetSaveBildname(bild, jpg));
        EXPECT_EQ(jpg, f.jpg) << f.filter;
        EXPECT_EQ(bild, T("aus"));
    }
    // The filter itself, for callers that tell the bitmap and the PNG choice apart.
    for (Integer filter : {1, 2, 3}) {
        Integer gewaehlt = 0;
        Waehle(T("aus"), filter);
        EXPECT_TRUE(d.GetSaveBildname(bild, gewaehlt));
        EXPECT_EQ(gewaehlt, filter);
    }

    EinstellungenHooks().GetFontNameUI = [] { return String(u"Noto Sans"); };
    String name;
    Integer groesse = 0;
    TFontStyles stilF = 0;
    TColor farbe = clBlack;
    Abbrechen();
    EXPECT_FALSE(d.GetSchrift(name, groesse, stilF, farbe, nullptr, false));
    EXPECT_EQ(name, u"Noto Sans");  // filled in for the empty values, also when cancelled
    EXPECT_EQ(groesse, 9);
    EXPECT_EQ(anfragen.back().Kind, dkFont);
    EXPECT_EQ(anfragen.back().FontName, u"Noto Sans");
    EXPECT_EQ(anfragen.back().FontSize, 9);
    // Filled by hand because Waehle sets no font fields. The variables still hold Noto Sans and 9
    // from the cancelled call, so the checks below prove that OK overwrites them.
    antwort = TDialogAnswer();
    antwort.Result = mrOk;
    antwort.FontName = u"DejaVu Sans";
    antwort.FontSize = 12;
    antwort.FontStyle = fsBold;
    antwort.FontColor = clRed;
    EXPECT_TRUE(d.GetSchrift(name, groesse, stilF, farbe, nullptr, true));
    EXPECT_EQ(name, u"DejaVu Sans");
    EXPECT_EQ(groesse, 12);
    EXPECT_EQ(stilF, TFontStyles(fsBold));
    EXPECT_EQ(farbe, clRed);

    TColor c = clBlue;
    antwort = TDialogAnswer();
    antwort.Result = mrOk;
    antwort.Color = clLime;
    EXPECT_TRUE(d.GetFarbe(c));
    // The request carries the colour passed in as the starting choice; c takes the answer only
    // afterwards.
    EXPECT_EQ(anfragen.back().Color, clBlue);
    EXPECT_EQ(c, clLime);
}

}  // namespace

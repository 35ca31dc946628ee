/*
 * Checks the QSL manager list: its table, the import of a dBase file, deletion, the entry dialog
 * and the picking of a manager. Import files are built byte by byte, and message boxes are
 * answered by a responder that sorts and records them. Windows are replaced by fakes that the
 * global factory creates and that write their calls into one shared log. The tests then compare
 * that log, the recorded questions and the row counts, so they cover both what was stored and when
 * a window was created, run and freed.
 */
#include "tables/districts/qsl_manager.h"
#include "foundation/message_boxes.h"
#include "tables/districts/qslm_fkt.h"

#include "foundation/dictionary.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "test_districts_fixture.h"

#include <fstream>

namespace {

// One record before padding. The flag is the dBase deletion mark: a blank for a live record, '*'
// for a deleted one.
struct TMgr {
    char flag;
    std::string rufz, manager, hinweis;
};

// A manager file byte by byte: dBase header of 193 bytes, records of 47 bytes, end marker.
std::string MgrDatei(const std::vector<TMgr>& saetze, uint32_t kopfAnzahl, uint16_t kopfLaenge = 193, uint16_t satzLaenge = 47) {
    // The length follows from the dBase layout: 32 fixed bytes, 32 for each of five fields and one
    // end byte give 193. The real header keeps this size whatever kopfLaenge says, so a test can
    // make the stated layout disagree with the data.
    std::string d(193, '\0');
    d[0] = 0x03;
    // Numbers are stored low byte first: 2500 is 0x09C4 and becomes C4 09 00 00. kopfAnzahl is
    // independent of the records passed in.
    for (int i = 0; i < 4; ++i) d[4 + i] = static_cast<char>((kopfAnzahl >> (8 * i)) & 0xFF);
    d[8] = static_cast<char>(kopfLaenge & 0xFF);
    d[9] = static_cast<char>(kopfLaenge >> 8);
    d[10] = static_cast<char>(satzLaenge & 0xFF);
    d[11] = static_cast<char>(satzLaenge >> 8);
    d[192] = 0x0D;
    // Pads with blanks and also cuts longer text, so a long value cannot shift the fields behind
    // it.
    auto feld = [](std::string s, size_t n) {
        s.resize(n, ' ');
        return s;
    };
    // The widths must add up to the stated record length: 1 + 1 + 12 + 10 + 15 + 8 = 47.
    for (const auto& s : saetze) d += std::string(1, s.flag) + "X" + feld(s.rufz, 12) + feld(s.manager, 10) + feld(s.hinweis, 15) + feld("", 8);
    d += '\x1A';
    return d;
}

// Shared record of the fake controllers: what the functions asked of them.
struct TCtrlProtokoll {
    // Holds creation, calls and destruction in their order, so one comparison also proves how long
    // a controller lived.
    std::vector<std::string> rufe;
    Integer uebernahme = 0;      // the list's pick
    bool listeAntwort = true;    // the list's Execute
    // False plays a cancelled dialog: Execute is logged but the row is not touched.
    bool eingabeSpeichert = true;
    String neuerManager = u"NEWMGR";
};

// Keeps a reference to the log and writes to it even in the destructor, so the log must outlive
// each controller.
class FakeEingabe : public TDatenQSLMEingCtrl {
public:
    FakeEingabe(TCtrlProtokoll& p, TdbQSLM* db, enumQSLMEingabe m) : p_(p), db_(db), m_(m) {}
    ~FakeEingabe() override { p_.rufe.push_back("eingabe frei"); }
    // Gives a preloaded controller its table and mode afterwards; Preload creates it without a
    // table.
    void InitMitDaten(TdbQSLM* db, enumQSLMEingabe m) override {
        p_.rufe.push_back("InitMitDaten");
        db_ = db;
        m_ = m;
    }
    // Saves as the dialog would: a new row, or the row loaded with another manager.
    bool Execute() override {
        p_.rufe.push_back(m_ == eQSLMEingabeNeu ? "Execute neu" : "Execute aendern");
        if (!p_.eingabeSpeichert || !db_) return false;
        if (m_ == eQSLMEingabeNeu) {
            db_->Clear();
            db_->SetRufz(u"NEW1");
            db_->SetManager(p_.neuerManager);
            return db_->Add(eDBAddStd);
        }
        // Changes the manager alone and relies on the caller having loaded the row. If the loading
        // step were lost, the change would not reach the intended row.
        db_->SetManager(p_.neuerManager);
        return db_->Change(eDBChangeStd);
    }

private:
    TCtrlProtokoll& p_;
    TdbQSLM* db_;
    enumQSLMEingabe m_;
};

class FakeListe : public TDatenQSLMListeCtrl {
public:
    explicit FakeListe(TCtrlProtokoll& p) : p_(p) {}
    ~FakeListe() override { p_.rufe.push_back("liste frei"); }
    void ErstelleUndShowForm(const TNotifyEvent& f, bool gross) override {
        // The flags become part of the entry, so the expected text also proves whether a pick
        // callback was passed.
        p_.rufe.push_back(std::string("ErstelleUndShowForm") + (gross ? " gross" : "") + (f ? " mit Uebernahme" : ""));
    }
    bool Execute() override {
        p_.rufe.push_back("Execute liste");
        return p_.listeAntwort;
    }
    Integer UebernahmeRef() const override { return p_.uebernahme; }
    bool hideform() override {
        p_.rufe.push_back("hideform");
        return true;
    }

private:
    TCtrlProtokoll& p_;
};

class FakeFortschritt : public TQSLMFortschrittWin {
public:
    FakeFortschritt(std::vector<Integer>& pos, Integer abbruchBei) : pos_(pos), abbruchBei_(abbruchBei) {}
    // -1 marks the opening of the window. {-1, 1000, 2000} therefore says that it was opened once
    // and before the first update.
    void Execute() override { pos_.push_back(-1); }
    void UpdateAnzeige(const String&, Integer pos, bool& abbruch, Integer) override {
        pos_.push_back(pos);
        // Sets the flag at exactly this position and never clears it, so abbruchBei must be a
        // position that is really reported.
        if (pos == abbruchBei_) abbruch = true;
    }

private:
    std::vector<Integer>& pos_;
    Integer abbruchBei_;
};

// A progress bar that notes its position at every repaint.
class ZaehlBalken : public TProgressBar {
public:
    ZaehlBalken(TComponent* owner, std::vector<Integer>& stand) : TProgressBar(owner), stand_(stand) {}
    void Repaint() override {
        // Noted before the base class paints, so the list shows the positions the import made
        // visible and not each value it set.
        stand_.push_back(Position());
        TProgressBar::Repaint();
    }

private:
    std::vector<Integer>& stand_;
};

class QSLMTest : public DistriktTest {
protected:
    void SetUp() override {
        DistriktTest::SetUp();
        Application->Initialize();
        InitDatQSLM();
        // Starts from the current hooks and replaces one of them, so the others keep working.
        TMessageDialogHooks m = MessageDialogHooks();
        m.Fehler = [this](const String& t) { fehler.push_back(t); };
        SetMessageDialogHooks(m);
        // Sorts the boxes by kind. The error test comes before the Yes test, so an error box that
        // offers Yes is still counted as an error. Boxes without a Yes button end up in hinweise,
        // where the tests look for the success message.
        alt = SetDialogResponder([this](const TDialogRequest& r) {
            fragen.push_back(r);
            TDialogAnswer a;
            if (r.Kind == dkOpenFile) {
                a.Value = datei;
                // An empty path stands for a file dialog that was cancelled.
                a.Result = datei.empty() ? mrCancel : mrOk;
            } else if (r.DlgType == mtError) {
                fehler.push_back(r.Text);
                a.Result = mrOk;
            } else if (r.Buttons & mbYes) {
                a.Result = ja ? mrYes : mrNo;
            } else {
                hinweise.push_back(r.Text);
                a.Result = mrOk;
            }
            return a;
        });
        // The factory is shared by the whole process, so each test starts without registered
        // windows and adds the ones it needs.
        DatenQSLMCtrlFabrik() = {};
    }
    void TearDown() override {
        // Comes first, while the table type is still registered and the log still exists.
        fkt.DestroyQSLMManager();
        DatenQSLMCtrlFabrik() = {};
        SetDialogResponder(alt);
        DoneDatQSLM();
        DistriktTest::TearDown();
    }
    String Schreibe(const std::string& name, const std::string& inhalt) {
        // Binary mode keeps line-feed bytes from being expanded on Windows. The temporary stream
        // closes at the end of the statement, so the file is complete before it is read.
        std::ofstream(dir_ / name, std::ios::binary) << inhalt;
        return ordner + Utf8ToString(name);
    }
    // Adds the rows and answers their references.
    std::vector<Integer> Liste(std::initializer_list<std::pair<const char16_t*, const char16_t*>> zeilen) {
        // The references stand in the order of the rows, so refs[1] belongs to the second one.
        // EXPECT is used because ASSERT needs a function without a return value.
        std::vector<Integer> refs;
        TdbQSLM db(eQSLMdorrik, eTreiberSQLite);
        for (const auto& [c, m] : zeilen) {
            db.Clear();
            db.SetRufz(c);
            db.SetManager(m);
            EXPECT_TRUE(db.Add(eDBAddStd));
            refs.push_back(db.getWorkRefNr());
        }
        return refs;
    }
    // The manager list lies in the user database, so the default group of Zahl would look in the
    // wrong file.
    Integer Zeilen() { return Zahl(u"SELECT COUNT(*) FROM KVQSLM", eTreiberTabUserDaten); }
    String ManagerVon(const String& rufz) {
        TdbQSLM d(eQSLMdorrik, eTreiberSQLite);
        // The dash tells a missing call from a row whose manager is empty.
        return d.FindeRufZ(rufz) ? d.Manager() : String(u"-");
    }
    bool Gefragt(const String& teil) const {
        for (const auto& r : fragen)
            if (r.Text.find(teil) != String::npos) return true;
        return false;
    }
    // The lambdas use this test's log and note the request before they build the fake, so creation
    // comes before any call on the controller.
    void FabrikMitFakes() {
        auto& f = DatenQSLMCtrlFabrik();
        f.InitDirekt = [this](TComponent*, TdbQSLM* db, enumQSLMEingabe m) {
            p.rufe.push_back("InitDirekt");
            return std::make_unique<FakeEingabe>(p, db, m);
        };
        f.Preload = [this](TComponent*) {
            p.rufe.push_back("Preload");
            // No table yet; the mode is a placeholder until InitMitDaten sets both.
            return std::make_unique<FakeEingabe>(p, nullptr, eQSLMEingabeNeu);
        };
        f.ListeCtrl = [this](TComponent* owner, bool pick, TPanel* panel, bool klein) {
            p.rufe.push_back(std::string("ListeCtrl") + (owner == Application ? " app" : "") + (pick ? " pick" : "") +
                             (panel ? " panel" : "") + (klein ? " klein" : ""));
            return std::make_unique<FakeListe>(p);
        };
    }

    // Members are destroyed in reverse order, so the log p goes before fkt. No controller that
    // writes to p may therefore remain in fkt after TearDown.
    TDatenQSLMFkt fkt;
    TCtrlProtokoll p;
    TDialogResponder alt;
    std::vector<TDialogRequest> fragen;
    std::vector<String> fehler, hinweise;
    String datei;
    bool ja = true;
};

TEST_F(QSLMTest, RecordsCutAndViaIsTakenApart) {
    TdbQSLM d(eQSLMdorrik, eTreiberSQLite);
    d.SetRufz(u"ABCDEFGHIJKLMN");
    d.SetManager(u"MANAGER12345");
    d.SetHinweis(u"note");
    ASSERT_TRUE(d.Add(eDBAddStd));
    EXPECT_EQ(d.Manager(), u"MANAGER123");
    // The stored call was cut from 14 to 12 letters, but the search text is not cut, so the long
    // form misses and the 12 letters hit.
    EXPECT_FALSE(d.FindeRufZ(u"ABCDEFGHIJKLMN"));
    EXPECT_TRUE(d.FindeRufZ(u"ABCDEFGHIJKL"));
    EXPECT_TRUE(d.FindeManagerRufZ(u"MANAGER123", u"ABCDEFGHIJKL"));
    EXPECT_EQ(d.Hinweis(), u"note");
    TdbQSLM m(eQSLMmarquel, eTreiberSQLite);
    // This kind has no note field, so the setter has no effect; its manager field holds 80 letters
    // instead of 10.
    m.SetHinweis(u"x");
    EXPECT_EQ(m.Hinweis(), u"");
    m.SetManager(String(90, u'A'));
    EXPECT_EQ(m.Manager().size(), 80u);
    struct Fall {
        const char16_t* text;
        const char16_t* mgr;
    } faelle[] = {{u"QSL via DL1ABC direct only", u"DL1ABC"}, {u"VIA  W1XYZ ", u"W1XYZ"}, {u"Via DL1ABC", u""},
                  {u"only bureau", u""},                         {u"QSL via", u""}};
    // The word after "via" or "VIA" is taken, extra blanks are skipped and later words dropped.
    // The mixed form "Via" is not recognised, and a text that ends with the word gives an empty
    // manager.
    for (const auto& f : faelle) {
        m.SetManager(f.text);
        EXPECT_EQ(m.ManagerOhneVia(), f.mgr) << StringToUtf8(f.text);
    }
    EXPECT_EQ(ToDatQSLM::GetDatName(2), u"");
}

TEST_F(QSLMTest, GoodFileReplacesTheList) {
    Liste({{u"OLD1", u"MGR1"}});
    // Four records for four rules: blanks around a call are trimmed, a record marked '*' is left
    // out, and two identical records are both kept. That leaves three rows although four records
    // are counted.
    const String f = Schreibe("MGR.DBF", MgrDatei({{' ', "  3D2AB ", "VK2XYZ", "via bureau"},
                                                   {'*', "DELETED", "NONE", ""},
                                                   {' ', "3D2AB", "W1ABC", ""},
                                                   {' ', "3D2AB", "W1ABC", ""}},
                                                  4));
    EXPECT_EQ(fkt.KonvertQSLMtoAM(f), 4);  // the skipped record counts too
    EXPECT_TRUE(fehler.empty());
    EXPECT_FALSE(Daten(eTreiberTabUserDaten)->InTransaction());  // written for good
    EXPECT_EQ(Zeilen(), 3);
    TdbQSLM d(eQSLMdorrik, eTreiberSQLite);
    EXPECT_FALSE(d.FindeRufZ(u"OLD1"));
    EXPECT_FALSE(d.FindeRufZ(u"DELETED"));
    // Three rows share this call, so the manager is needed to reach the one that carries the note.
    ASSERT_TRUE(d.FindeManagerRufZ(u"VK2XYZ", u"3D2AB"));
    EXPECT_EQ(d.Rufz(), u"3D2AB");
    EXPECT_EQ(d.Hinweis(), u"via bureau");
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVQSLM WHERE RufZ='3D2AB' AND Manager='W1ABC'", eTreiberTabUserDaten), 2);
}

TEST_F(QSLMTest, CallersBarAndLabelFollowEveryThousandRecords) {
    std::vector<TMgr> saetze;
    // 2500 is no multiple of 1000, so the last 500 records must not cause a further step.
    for (int i = 0; i < 2500; ++i) saetze.push_back({' ', "C" + std::to_string(i), "M", ""});
    const String f = Schreibe("MGR.DBF", MgrDatei(saetze, 2500));
    TForm form(nullptr);
    std::vector<Integer> stand;
    // The form owns the bar and the label and deletes them. It is declared before them and after
    // nothing that they need later than the test body.
    auto* bar = new ZaehlBalken(&form, stand);
    bar->SetParent(&form);
    // The limit lies above the record count, so the positions 1000 and 2000 both fit.
    bar->SetMax(5000);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    Integer schritte = 0;
    fkt.OnFortschritt = [&](Integer, Integer, Integer, bool&) { ++schritte; };  // the bar takes precedence
    EXPECT_EQ(fkt.KonvertQSLMtoAM(f, bar, label), 2500);
    EXPECT_EQ(stand, (std::vector<Integer>{1000, 2000}));
    EXPECT_EQ(label->Caption(), u"2000");
    EXPECT_EQ(schritte, 0);
    EXPECT_EQ(Zeilen(), 2500);
}

TEST_F(QSLMTest, DamagedWrongOrMissingFileLosesNothing) {
    Liste({{u"OLD1", u"MGR1"}, {u"OLD2", u"MGR2"}});
    // A sound file of 193 + 2 * 47 + 1 = 288 bytes, from which the damaged ones are cut.
    const std::string gut = MgrDatei({{' ', "A1", "B1", ""}, {' ', "A2", "B2", ""}}, 2);
    // The second file ends at byte 260, inside record two, while its header still announces two.
    // In the third only the stated header length differs: 161 is what four fields would give, 32 +
    // 4 * 32 + 1. The fourth path names no file.
    const String faelle[] = {
        Schreibe("kurz.dbf", gut.substr(0, 100)),                            // shorter than the header
        Schreibe("abgeschnitten.dbf", gut.substr(0, 193 + 47 + 20)),         // one record of two
        Schreibe("fremd.dbf", MgrDatei({{' ', "A1", "B1", ""}}, 1, 161, 47)),  // another table layout
        ordner + u"fehlt.dbf",
    };
    for (const auto& f : faelle) {
        // Cleared per file, so that the count of one below proves a single message for each
        // refusal.
        fehler.clear();
        EXPECT_EQ(fkt.KonvertQSLMtoAM(f), 0) << StringToUtf8(f);
        EXPECT_EQ(fehler.size(), 1u) << StringToUtf8(f);
        EXPECT_EQ(Zeilen(), 2) << StringToUtf8(f);
    }
    // The import reports no success for a refused file.
    datei = faelle[1];
    // Import answers true although the file was refused: the result tells that the import was
    // started, and the success message alone tells that data went in.
    EXPECT_TRUE(fkt.Import());
    for (const auto& h : hinweise) EXPECT_EQ(h.find(u"erfolgreich"), String::npos);
    EXPECT_EQ(Zeilen(), 2);
}

TEST_F(QSLMTest, ImportAsksFirstAndNeedsAFile) {
    Liste({{u"OLD1", u"MGR1"}});
    datei = Schreibe("MGR.DBF", MgrDatei({{' ', "A1", "B1", ""}}, 1));
    // Refusing the question ends the import before anything is read.
    ja = false;
    EXPECT_FALSE(fkt.Import());
    EXPECT_TRUE(Gefragt(Uebersetze(u"Daten neu einlesen?")));
    ja = true;
    // The path is kept aside because the empty one now makes the file dialog answer with cancel.
    const String d = datei;
    datei.clear();  // no file chosen
    EXPECT_FALSE(fkt.Import());
    EXPECT_EQ(Zeilen(), 1);
    datei = d;
    EXPECT_TRUE(fkt.Import());
    EXPECT_EQ(ManagerVon(u"A1"), u"B1");
    ASSERT_FALSE(hinweise.empty());
    EXPECT_NE(hinweise.back().find(Uebersetze(u"Daten erfolgreich eingelesen")), String::npos);
}

TEST_F(QSLMTest, CancelledImportKeepsTheList) {
    std::vector<TMgr> saetze;
    for (int i = 0; i < 2500; ++i) saetze.push_back({' ', "C" + std::to_string(i), "M", ""});
    const String f = Schreibe("MGR.DBF", MgrDatei(saetze, 2500));
    // Through the list window's callback, and through the progress window (every 1000 records).
    struct Fall {
        bool fenster;
        std::vector<Integer> erwartet;
    } faelle[] = {{false, {}}, {true, {-1, 1000, 2000}}};
    // The first pass cancels through the callback and so expects no window positions. The second
    // registers the progress window, which cancels at 2000.
    for (const auto& fall : faelle) {
        Liste({{u"OLD1", u"MGR1"}});
        std::vector<Integer> pos;
        if (fall.fenster) {
            fkt.OnFortschritt = nullptr;
            DatenQSLMCtrlFabrik().FortschrittWin = [&](TComponent*, const String& titel, Integer max) {
                EXPECT_EQ(titel, Uebersetze(u"Lese QSL-Manager-Daten ein"));
                // The window is given a fixed maximum and the callback a fixed total of 20000;
                // neither is the 2500 from the file header.
                EXPECT_EQ(max, 100000);
                return std::make_unique<FakeFortschritt>(pos, 2000);
            };
        } else {
            fkt.OnFortschritt = [&](Integer modus, Integer aktuell, Integer gesamt, bool& abbruch) {
                EXPECT_EQ(gesamt, 20000);
                // Cancels at the second report of mode 1, once the import is already under way.
                if (modus == 1 && aktuell == 2) abbruch = true;
            };
        }
        datei = f;
        hinweise.clear();
        // As with a refused file, a cancelled import still answers true, so callers cannot read
        // success from it.
        EXPECT_TRUE(fkt.Import());
        EXPECT_EQ(Zeilen(), 1);
        // An open transaction would leave the deletion of the old list pending; it must be rolled
        // back before Import returns.
        EXPECT_FALSE(Daten(eTreiberTabUserDaten)->InTransaction());
        EXPECT_EQ(ManagerVon(u"OLD1"), u"MGR1");
        EXPECT_EQ(pos, fall.erwartet);
        for (const auto& h : hinweise) EXPECT_EQ(h.find(u"erfolgreich"), String::npos);
        EXPECT_TRUE(fehler.empty());
        // Without the cancel the same file goes in.
        fkt.OnFortschritt = nullptr;
        // The factory function refers to pos, which ends with this pass, so it must be removed
        // before the next one.
        DatenQSLMCtrlFabrik().FortschrittWin = nullptr;
        EXPECT_EQ(fkt.KonvertQSLMtoAM(f), 2500);
        EXPECT_EQ(Zeilen(), 2500);
        TdbQSLM db(eQSLMdorrik, eTreiberSQLite);
        // Without this the next pass would start with 2500 rows and the check for a single
        // remaining row would fail.
        db.LeereTabelle(false);
    }
}

TEST_F(QSLMTest, TableEngineEmptiesTheTable) {
    // The engine's emptying deletes every row, also inside the write cache of the same or another
    // table object on the same database.
    TdbQSLM a(eQSLMdorrik, eTreiberSQLite), b(eQSLMdorrik, eTreiberSQLite);
    // Pass 0 runs without a cache, pass 1 with the cache of the emptying object, pass 2 with that
    // of the other one.
    for (int fall = 0; fall < 3; ++fall) {
        Liste({{u"OLD1", u"MGR1"}, {u"OLD2", u"MGR2"}});
        if (fall == 1) a.StartCache(true, true);
        if (fall == 2) b.StartCache(true, true);
        a.LeereTabelle(false);
        EXPECT_EQ(Zeilen(), 0) << fall;
        a.EndCache(true);
        b.EndCache(true);
        // Counted again because ending a cache writes out what it holds, which must not bring rows
        // back.
        EXPECT_EQ(Zeilen(), 0) << fall;
    }
}

TEST_F(QSLMTest, DeleteAsksWithTheCallOrOnceForAll) {
    const auto refs = Liste({{u"OLD1", u"MGR1"}, {u"OLD2", u"MGR2"}, {u"OLD3", u"MGR3"}});
    TStringList ts;
    // An empty selection answers false without asking anything.
    EXPECT_FALSE(fkt.Loeschen(ts));
    EXPECT_TRUE(fragen.empty());
    ts.Add(IntToStr(refs[0]));
    ja = false;
    EXPECT_FALSE(fkt.Loeschen(ts));
    // A single entry is asked about by its call, which has to be looked up from the reference
    // first.
    EXPECT_TRUE(Gefragt(u"OLD1: " + Uebersetze(u"Call löschen?")));
    EXPECT_EQ(Zeilen(), 3);
    ja = true;
    EXPECT_TRUE(fkt.Loeschen(ts));
    EXPECT_EQ(Zeilen(), 2);
    fragen.clear();
    ts.Clear();
    ts.Add(IntToStr(refs[1]));
    ts.Add(IntToStr(refs[0]));  // gone already: skipped
    ts.Add(IntToStr(refs[2]));
    EXPECT_TRUE(fkt.Loeschen(ts));
    // Three references, one of them already deleted, still lead to one question, and the missing
    // row does not stop the others.
    EXPECT_EQ(fragen.size(), 1u);
    EXPECT_TRUE(Gefragt(Uebersetze(u"alle selektierten Einträge löschen?")));
    EXPECT_EQ(Zeilen(), 0);
}

TEST_F(QSLMTest, NewAndChangeGoThroughTheEntryDialog) {
    const auto refs = Liste({{u"OLD1", u"MGR1"}});
    Integer ref = 0;
    // Without a registered dialog nothing happens.
    EXPECT_FALSE(fkt.Neu(ref, nullptr));
    EXPECT_FALSE(fkt.Aendern(refs[0], nullptr));
    FabrikMitFakes();
    ASSERT_TRUE(fkt.Neu(ref, nullptr));
    // Neu hands the reference of the new row back through its first argument, so it must equal the
    // row's hrowID.
    EXPECT_EQ(ref, Zahl(u"SELECT hrowID FROM KVQSLM WHERE RufZ='NEW1'", eTreiberTabUserDaten));
    // The last entry shows that a dialog made for one call is freed when that call returns.
    EXPECT_EQ(p.rufe, (std::vector<std::string>{"InitDirekt", "Execute neu", "eingabe frei"}));
    p.rufe.clear();
    p.neuerManager = u"CHG1";
    ASSERT_TRUE(fkt.Aendern(refs[0], nullptr));
    EXPECT_EQ(ManagerVon(u"OLD1"), u"CHG1");
    EXPECT_FALSE(fkt.Aendern(999, nullptr));  // no such row: no dialog
    // One round in the log although Aendern was called twice: the unknown reference 999 ended
    // before a dialog was created.
    EXPECT_EQ(p.rufe, (std::vector<std::string>{"InitDirekt", "Execute aendern", "eingabe frei"}));
    // The preloaded dialog is re-armed instead of a new one, while the preload switch allows it.
    p.rufe.clear();
    Setups().getLayout()->FarbschemaIntern = eFarbschemaKV2;  // an older look: no preloads
    fkt.StartePreloads(nullptr);
    EXPECT_EQ(fkt.DatenQSLMEingCtrl, nullptr);
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
    fkt.StartePreloads(nullptr);
    // The second start must keep the existing controller; the log below therefore holds a single
    // Preload.
    fkt.StartePreloads(nullptr);
    p.neuerManager = u"CHG2";
    p.eingabeSpeichert = false;
    EXPECT_FALSE(fkt.Aendern(refs[0], nullptr));
    EXPECT_EQ(ManagerVon(u"OLD1"), u"CHG1");
    // There is no "eingabe frei" here: a preloaded dialog survives its use and is kept for the
    // next one until EntfernePreloads.
    EXPECT_EQ(p.rufe, (std::vector<std::string>{"Preload", "InitMitDaten", "Execute aendern"}));
    fkt.EntfernePreloads();
    EXPECT_EQ(fkt.DatenQSLMEingCtrl, nullptr);
    EXPECT_EQ(p.rufe.back(), "eingabe frei");
}

TEST_F(QSLMTest, PickingAManager) {
    const auto refs = Liste({{u"OLD1", u"MGR1"}, {u"OLD2", u"MGR2"}});
    // Nothing registered: no pick, no list.
    fkt.HoleQSLManager(nullptr, nullptr, nullptr, false);
    EXPECT_EQ(fkt.HoleQSLManagerErgebnis(), u"");
    fkt.ZeigeQSLMManager(true);
    FabrikMitFakes();
    // Modal pick: the reference stays after the controller is gone.
    p.uebernahme = refs[1];
    fkt.HoleQSLManager(nullptr, nullptr, nullptr, true);
    EXPECT_EQ(fkt.DatenQSLMListeCtrlHole, nullptr);
    // The manager is looked up from the remembered reference, since the list has already been
    // freed.
    EXPECT_EQ(fkt.HoleQSLManagerErgebnis(), u"MGR2");
    EXPECT_EQ(p.rufe, (std::vector<std::string>{"ListeCtrl app pick klein", "Execute liste", "liste frei"}));
    p.listeAntwort = false;  // cancelled
    fkt.HoleQSLManager(nullptr, nullptr, nullptr, false);
    // A cancelled pick also clears the earlier result; otherwise MGR2 would be handed out again.
    EXPECT_EQ(fkt.HoleQSLManagerErgebnis(), u"");
    // Embedded pick: a visible panel is closed and nothing is created ...
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->Show();
    p.rufe.clear();
    // The same call opens and closes: on a visible panel it acts as the second click.
    fkt.HoleQSLManager(panel, nullptr, [](TObject*) {}, false);
    EXPECT_FALSE(panel->Visible());
    EXPECT_TRUE(p.rufe.empty());
    // ... a hidden one gets the list, opened by the animated panel when it is one.
    std::vector<TPanel*> animiert;
    DatenQSLMCtrlFabrik().AnimOpen = [&](TPanel* pa, TControl*) {
        animiert.push_back(pa);
        // True means that the animation took over the opening of the panel.
        return true;
    };
    p.uebernahme = refs[0];
    fkt.HoleQSLManager(panel, nullptr, [](TObject*) {}, false);
    // No "Execute liste" here: the embedded list is shown and reports its pick through the
    // callback, without a modal loop.
    EXPECT_EQ(p.rufe, (std::vector<std::string>{"ListeCtrl app pick panel", "ErstelleUndShowForm mit Uebernahme"}));
    EXPECT_EQ(animiert, std::vector<TPanel*>{panel});
    ASSERT_NE(fkt.DatenQSLMListeCtrlHole, nullptr);
    // Here the pick is read from the controller that is still alive, not from a finished dialog.
    EXPECT_EQ(fkt.HoleQSLManagerErgebnis(), u"MGR1");
    panel->Show();
    DatenQSLMCtrlFabrik().AnimClose = [&](TPanel*) { return true; };  // closes with its animation
    p.rufe.clear();
    // Closing the panel does not end the pick; the controller is freed by BeendeHoleQSLManager.
    fkt.HoleQSLManager(panel, nullptr, nullptr, false);
    EXPECT_TRUE(p.rufe.empty());
    EXPECT_NE(fkt.DatenQSLMListeCtrlHole, nullptr);  // the pick lives until it is ended
    fkt.BeendeHoleQSLManager();
    EXPECT_EQ(p.rufe, std::vector<std::string>{"liste frei"});
    // The modal list for browsing, and the main-tab list that only gets hidden and freed.
    p.rufe.clear();
    // With false nothing is created even though the fakes are registered; the modal list needs
    // true.
    fkt.ZeigeQSLMManager(false);
    EXPECT_TRUE(p.rufe.empty());
    fkt.ZeigeQSLMManager(true);
    EXPECT_EQ(p.rufe, (std::vector<std::string>{"ListeCtrl app", "Execute liste", "liste frei"}));
    // Without a list in the main tab there is nothing to hide, so the answer is false; afterwards
    // it is the answer of hideform.
    EXPECT_FALSE(fkt.HideQSLMManager());
    fkt.DatenQSLMListeCtrlHaupttab = std::make_unique<FakeListe>(p);
    EXPECT_TRUE(fkt.HideQSLMManager());
    fkt.DestroyQSLMManager();
    EXPECT_EQ(fkt.DatenQSLMListeCtrlHaupttab, nullptr);
}

}  // namespace

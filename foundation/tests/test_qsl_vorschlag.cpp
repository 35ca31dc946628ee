/*
 * Checks how a QSL suggestion is derived for a contact and written into its sent status. In-memory
 * fakes take the place of the logbook, the contact search and the award counters; the fixture
 * supplies settings and call sign rules through global hooks. A test changes q, publishes it with
 * Apply(), fills log.suche or log.stat and asks Ermittle() for the resulting letter, where 0 means
 * no suggestion. The last test goes through SetzeQSLVorschlag, which also decides whether an
 * existing status may be overwritten.
 */
#include "foundation/qsl_vorschlag.h"

#include "foundation/einstellungen_hooks.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A contact as a map from field number to text; a field that was never set reads as empty.
struct FakeQso : IQSLQso {
    std::map<Integer, String> f;
    String key;
    String LbGet(Integer w) const override {
        auto it = f.find(w);
        return it == f.end() ? String() : it->second;
    }
    // With a letter to check it answers whether that letter occurs in the field. Without one it
    // knows just field 12, where any text at all counts as u'J'.
    Char getQSLRS(Integer w, Char check) const override {
        String s = LbGet(w);
        if (check) return s.find(check) != String::npos ? check : Char(0);
        return (w == 12 && !s.empty()) ? u'J' : Char(0);
    }
    // Adds the letter to the field and does not replace the text. The counter rises even when
    // there is no letter to set, so sets == 0 proves that there was no call.
    void setQSLRS(Integer w, Char setzen, Char, bool) override {
        if (setzen) f[w] += setzen;
        ++sets;
    }
    String getHauptKeyStr() const override { return key; }
    int sets = 0;
};

// The key defaults to "neu", the contact being judged. Earlier contacts need another key, or they
// are taken for the same one.
FakeQso Qso(const char16_t* call, Char band, const char16_t* mode, const char16_t* sent = u"", const char16_t* rcvd = u"",
            const char16_t* key = u"neu") {
    FakeQso q;
    q.f[2] = call;
    q.f[15] = String(1, band);
    q.f[14] = mode;
    // The String on the right makes this a comparison of text; two bare pointers would be compared
    // by address.
    q.f[16] = mode == String(u"k") ? u"FT8" : u"SSB";
    q.f[13] = sent;
    q.f[12] = rcvd;
    q.key = key;
    return q;
}

// Ignores the call and the condition and hands out all stored contacts, so telling different calls
// apart is left to the code under test. Aktuell() may be used only after SearchCall or Naechste
// has returned true.
struct FakeSuche : IQSLQsoSuche {
    std::vector<FakeQso> qsos;
    std::size_t pos = 0;
    bool SearchCall(const String&, const String& sql) override {
        lastSql = sql;
        pos = 0;
        return !qsos.empty();
    }
    bool Naechste() override { return ++pos < qsos.size(); }
    const IQSLQso& Aktuell() const override { return qsos[pos]; }
    String lastSql;
};

struct StatEintrag {
    Integer kat;
    String name;
    Char band;
    String mode;
    bool cfm;
};
// Searches stop at the first matching row, but Naechste() then walks on through all rows, whatever
// their category or name, so a caller has to look at SName() itself. After a failed search pos is
// past the end and the getters must not be used.
struct FakeStat : IQSLStatistik {
    std::vector<StatEintrag> e;
    std::size_t pos = 0;
    bool FindeModeBandName(Integer k, const String& m, Char b, const String& n) override {
        for (pos = 0; pos < e.size(); ++pos)
            if (e[pos].kat == k && e[pos].name == n && e[pos].band == b && e[pos].mode == m) return true;
        return false;
    }
    bool SearchNameBandMode(Integer k, const String& n) override { return SearchName(k, n); }
    bool SearchName(Integer k, const String& n) override {
        for (pos = 0; pos < e.size(); ++pos)
            if (e[pos].kat == k && e[pos].name == n) return true;
        return false;
    }
    bool Naechste() override { return ++pos < e.size(); }
    String SName() const override { return e[pos].name; }
    Char BandCode() const override { return e[pos].band; }
    bool confirm() const override { return e[pos].cfm; }
};

// Every opening hands out a copy with a cursor of its own. Tests can change suche and stat between
// calls, but what a search notes in its copy, such as lastSql, does not come back here.
struct FakeLog : IQSLLogbuch {
    bool autoQSL = true;
    FakeSuche suche;
    FakeStat stat;
    bool AutoQSL() const override { return autoQSL; }
    std::unique_ptr<IQSLQsoSuche> OeffneQSOs() override { return std::make_unique<FakeSuche>(suche); }
    std::unique_ptr<IQSLStatistik> OeffneStatistik() override { return std::make_unique<FakeStat>(stat); }
    String ErstelleSQLCall(const String& call) override { return u"call = ?" + call; }
};

class QSLVorschlag : public ::testing::Test {
protected:
    void SetUp() override {
        // Unused places in the lists of status letters are 0.
        q.QSLversenden = {u'V', 0, 0, 0, 0};
        q.QSLgesendet = {u'J', u'E', 0, 0, 0};
        q.QSLsentAutoQSL = u'A';
        q.AutoQSLImport = true;
        // All bands and modes are allowed at first, so a test has to switch off just what it wants
        // to see refused.
        q.AutoQSLCheck.Baender.fill(true);
        q.AutoQSLCheck.Modi.fill(true);
        Apply();
        TReferenzHooks r;
        // Splits at each slash: "EA8/DL1ABC" gives "EA8" and "DL1ABC", a call without a slash a
        // single part.
        auto parts = [](const String& c) {
            std::vector<String> p;
            std::size_t s = 0, e;
            while ((e = c.find(u'/', s)) != String::npos) { p.push_back(c.substr(s, e - s)); s = e + 1; }
            p.push_back(c.substr(s));
            return p;
        };
        // The longest part is the call itself; of two equally long ones the first wins.
        r.CallAusCall = [parts](const String& c) {
            String best;
            for (auto& x : parts(c)) if (x.size() > best.size()) best = x;
            return best;
        };
        // A first part shorter than the second is the prefix, so "EA8/DL1ABC" gives "EA8".
        // Otherwise it reaches up to the last digit: "DL1ABC" gives "DL1". Without a digit npos +
        // 1 becomes 0 and the prefix is empty.
        r.PrefAusCall = [parts](const String& c) {
            auto p = parts(c);
            if (p.size() > 1 && p[0].size() < p[1].size()) return p[0];
            String b = p[0];
            return b.substr(0, b.find_last_of(u"0123456789") + 1);
        };
        SetReferenzHooks(r);
    }
    void TearDown() override {
        TraceHooks() = {};
        EinstellungenHooks() = {};
        SetReferenzHooks({});
    }
    // Publishes a snapshot: later changes to q have no effect until this is called again.
    void Apply() {
        TQSLEinstellungen copy = q;
        EinstellungenHooks().QSL = [copy] { return copy; };
    }
    // Passes no search and no counters, so the data comes from log.
    Char Ermittle(const FakeQso& qso, bool import = false) { return ErmittleQSLVorschlag(log, qso, import, nullptr, nullptr); }
    TQSLEinstellungen q;
    FakeLog log;
};

TEST_F(QSLVorschlag, NewCall) {
    q.AutoQSLCheck.neues_Call = true;
    Apply();
    FakeQso neu = Qso(u"DL1ABC", u'h', u"a");
    EXPECT_EQ(Ermittle(neu), u'A');
    log.suche.qsos.push_back(Qso(u"DL1ABC", u'c', u"b", u"", u"", u"alt1"));
    EXPECT_EQ(Ermittle(neu), u'A');  // the earlier QSO carries no mark yet
    // u'A' is the automatic mark and u'J' one of the sent marks; either one on an earlier contact
    // means that the call is no longer new.
    log.suche.qsos[0].f[13] = u"A";
    EXPECT_EQ(Ermittle(neu), 0);
    log.suche.qsos[0].f[13] = u"J";
    EXPECT_EQ(Ermittle(neu), 0);
    EXPECT_EQ(Ermittle(Qso(u"EA8/DL1ABC", u'h', u"a")), u'A');  // another prefix counts as new
    log.suche.qsos[0].key = u"neu";                           // the QSO itself does not count
    EXPECT_EQ(Ermittle(neu), u'A');
}

TEST_F(QSLVorschlag, NoBandOrModeMeansNoSuggestionAtAll) {
    q.AutoQSLCheck.neues_Call = true;
    // Asks for an N where no criterion applies. It takes effect on import only, and a contact
    // lacking a usable band, mode or call does not get even that.
    q.AutoQSLNfuerkeine = true;
    Apply();
    EXPECT_EQ(Ermittle(Qso(u"DL1ABC", u'x', u"a"), true), 0);
    EXPECT_EQ(Ermittle(Qso(u"DL1ABC", u'h', u""), true), 0);
    EXPECT_EQ(Ermittle(Qso(u"", u'h', u"a"), true), 0);
    log.suche.qsos.push_back(Qso(u"DL1ABC", u'c', u"b", u"A", u"", u"alt"));
    EXPECT_EQ(Ermittle(Qso(u"DL1ABC", u'h', u"a"), true), u'N');
    EXPECT_EQ(Ermittle(Qso(u"DL1ABC", u'h', u"a"), false), 0);
}

TEST_F(QSLVorschlag, StatusSetByHandStays) {
    q.AutoQSLCheck.neues_Call = true;
    Apply();
    // X is in none of the configured lists and blocks the suggestion; V, listed in QSLversenden,
    // gives way to it.
    EXPECT_EQ(Ermittle(Qso(u"DL1ABC", u'h', u"a", u"X")), 0);
    EXPECT_EQ(Ermittle(Qso(u"DL1ABC", u'h', u"a", u"V")), u'A');
    EXPECT_EQ(Ermittle(Qso(u"DL1ABC", u'h', u"a", u"XY")), u'A');
}

TEST_F(QSLVorschlag, CallChecksPerBandAndMode) {
    auto& a = q.AutoQSLCheck;
    // Field 10 turns on the checks for the call itself.
    a.Felder[10] = true;
    a.nicht_im_band_gearbeitet = true;
    Apply();
    log.suche.qsos.push_back(Qso(u"DL1ABC", u'c', u"a", u"", u"", u"alt"));
    EXPECT_EQ(Ermittle(Qso(u"DL1ABC", u'h', u"a")), u'A');
    // Band c has been worked, and the different mode does not matter for a check by band.
    EXPECT_EQ(Ermittle(Qso(u"DL1ABC", u'c', u"b")), 0);
    // Bands are indexed by their letter, so h is place 7.
    a.Baender[static_cast<std::size_t>(u'h' - u'a')] = false;
    Apply();
    EXPECT_EQ(Ermittle(Qso(u"DL1ABC", u'h', u"a")), 0);  // band not allowed
    a.Baender.fill(true);
    a.nicht_im_band_gearbeitet = false;
    a.nicht_in_bandmode_bestaetigt = true;
    Apply();
    EXPECT_EQ(Ermittle(Qso(u"DL1ABC", u'c', u"a")), u'A');  // worked, not confirmed
    log.suche.qsos[0].f[12] = u"J";
    EXPECT_EQ(Ermittle(Qso(u"DL1ABC", u'c', u"a")), 0);
    // FT4 and FT8 count as mode "k".
    log.suche.qsos[0] = Qso(u"DL1ABC", u'c', u"x", u"", u"J", u"alt");
    // The stored modes x and y differ, but FT4 and FT8 in field 16 make both "k". Band c with mode
    // k is thus already confirmed.
    log.suche.qsos[0].f[16] = u"FT4";
    FakeQso ft8 = Qso(u"DL1ABC", u'c', u"y");
    ft8.f[16] = u"FT8";
    EXPECT_EQ(Ermittle(ft8), 0);
    a.Modi.fill(false);
    Apply();
    EXPECT_EQ(Ermittle(ft8), 0);  // mode "k" not allowed: no suggestion
    // Place 5 belongs to mode "k": with it alone switched on, the contact in mode "a" below is
    // refused and the one in "k" accepted.
    a.Modi[5] = true;
    Apply();
    EXPECT_EQ(Ermittle(ft8), 0);
    a.nicht_gearbeitet = true;
    Apply();
    EXPECT_EQ(Ermittle(Qso(u"DL9XYZ", u'c', u"a")), 0);  // mode "a" not allowed
    EXPECT_EQ(Ermittle(Qso(u"DL9XYZ", u'c', u"k")), u'A');
}

TEST_F(QSLVorschlag, AwardCategoriesFromTheCounters) {
    auto& a = q.AutoQSLCheck;
    a.Felder[1] = true;  // DOK
    a.nicht_gearbeitet = true;
    Apply();
    FakeQso qso = Qso(u"DL1ABC", u'h', u"a");
    qso.f[7] = u"A01";
    EXPECT_EQ(Ermittle(qso), u'A');
    // A row on any band is enough to count as worked, though the contact is on band h.
    log.stat.e.push_back({1, u"A01", u'c', u"a", false});
    EXPECT_EQ(Ermittle(qso), 0);
    a.nicht_gearbeitet = false;
    a.nicht_im_band_bestaetigt = true;
    Apply();
    EXPECT_EQ(Ermittle(qso), u'A');  // not confirmed on band h
    // Confirmed on h in mode b: the check by band is met although the contact has mode a.
    log.stat.e.push_back({1, u"A01", u'h', u"b", true});
    EXPECT_EQ(Ermittle(qso), 0);
    a.nicht_im_band_bestaetigt = false;
    a.nicht_in_bandmode_gearbeitet = true;
    Apply();
    EXPECT_EQ(Ermittle(qso), u'A');  // h/a not worked
    log.stat.e.push_back({1, u"A01", u'h', u"a", false});
    EXPECT_EQ(Ermittle(qso), 0);
    // Without a name there is nothing to count, so the missing row for it does not lead to a
    // suggestion.
    qso.f[7] = u"";
    EXPECT_EQ(Ermittle(qso), 0);
}

TEST_F(QSLVorschlag, SetzeWritesTheSentStatus) {
    q.AutoQSLCheck.neues_Call = true;
    Apply();
    FakeQso qso = Qso(u"DL1ABC", u'h', u"a");
    // A search handed in is used in place of one from the log. It is the test's own object, so the
    // condition it received can be read afterwards.
    FakeSuche eigene;
    EXPECT_TRUE(SetzeQSLVorschlag(log, qso, false, &eigene, nullptr, false));
    EXPECT_EQ(qso.f[13], u"A");
    EXPECT_EQ(eigene.lastSql, u"call = ?DL1ABC");
    log.autoQSL = false;
    EXPECT_FALSE(SetzeQSLVorschlag(log, qso, false, nullptr, nullptr, false));
    q.AutoQSLImport = false;
    Apply();
    EXPECT_FALSE(SetzeQSLVorschlag(log, qso, true, nullptr, nullptr, false));
    q.AutoQSLImport = true;
    Apply();
    // The last argument permits overwriting. Without it V and N stay and nothing is written; with
    // it the same contact gets its suggestion.
    for (const char16_t* s : {u"V", u"N"}) {
        FakeQso keep = Qso(u"DL1ABC", u'h', u"a", s);
        EXPECT_FALSE(SetzeQSLVorschlag(log, keep, true, nullptr, nullptr, false)) << StringToUtf8(s);
        EXPECT_EQ(keep.sets, 0);
        EXPECT_TRUE(SetzeQSLVorschlag(log, keep, true, nullptr, nullptr, true));
    }
    // A card already marked as sent keeps its status even when overwriting is permitted.
    FakeQso sent = Qso(u"DL1ABC", u'h', u"a", u"J");
    EXPECT_FALSE(SetzeQSLVorschlag(log, sent, true, nullptr, nullptr, true));
}

}  // namespace

// A stored QSO opened for change in the real entry window takes its empty fields from the call's
// earlier QSOs (unless the log defaults say not to), and each new QSO looks its call up again.
#include "test_call_fixture.h"
#include "entry/window/tests/common/le_callbook_einsatz.h"

#include "entry/panes/panes_hooks.h"
#include "platform/vcl/forms.h"

namespace {

class LEAendernTest : public CallTest {
protected:
    void SetUp() override {
        CallTest::SetUp();
        w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
        w->Show();
        Application->ProcessMessages();
    }
    void TearDown() override {
        w.reset();
        CallTest::TearDown();
    }
    // Writes a QSO straight into the logbook; answers its main key.
    String Schreibe(const char16_t* call, const char16_t* datum, const char16_t* name, const char16_t* qth) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        q.LbSet(2, call);
        q.LbSet(1, datum);
        q.LbSet(28, u"12:00");
        q.LbSet(16, u"SSB");
        q.LbSet(19, name);
        q.LbSet(20, qth);
        EXPECT_TRUE(q.Add(eDBChangeStd, true));
        return q.getHauptKeyStr();
    }
    std::unique_ptr<TLogEingabeAM> w;
};

TEST_F(LEAendernTest, AChangedQsoTakesItsEmptyFieldsFromTheCallsEarlierQsosUnlessTheDefaultsSayNot) {
    // The newest values of the call are Anna from Aachen.
    const String eigen = Schreibe(u"DL3AEN", u"2026-02-01", u"Anne", u"");
    Schreibe(u"DL3AEN", u"2026-03-01", u"Anna", u"Aachen");
    const String leer = Schreibe(u"DL3AEN", u"2026-03-02", u"", u"");
    struct {
        const char* fall;
        const String* key;
        bool ohneauffuellen;
        const char *name, *qth;
    } const faelle[] = {{"empty fields filled", &leer, false, "Anna", "Aachen"},
                        {"own values kept, the empty one filled", &eigen, false, "Anne", "Aachen"},
                        {"defaults say do not fill", &leer, true, "", ""}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Vorgabe().ohneauffuellen = f.ohneauffuellen;
        ASSERT_TRUE(w->aktdbQSOLEHaupt()->FindWithHauptKeyStr(*f.key));
        w->PreEingabe(true, false, false, false, false, true);
        EXPECT_EQ(StringToUtf8(w->Felder.ename->Text()), f.name);
        EXPECT_EQ(StringToUtf8(w->Felder.eqth->Text()), f.qth);
    }
    // Only the record in hand was filled; the stored row waits for a save.
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(q.FindWithHauptKeyStr(leer));
    EXPECT_EQ(StringToUtf8(q.LbGet(19)), "");
}

TEST_F(LEAendernTest, EachNewQsoLooksItsCallUpAgainEvenTheSameCallOnTheSameDay) {
    std::vector<std::string> abfragen;
    TLECallbookEinsatz callbook;
    callbook.AbfrageLE = [&](TLogEingabeAM*, const String& call, const String&) {
        abfragen.push_back(StringToUtf8(call));
    };
    auto verlasse = [&] {
        w->Felder.ecall->SetText(u"OE3LOK");
        w->Post_Edit(w->Felder.ecall);
    };
    verlasse();
    verlasse();  // the same call left twice in one QSO: one look-up
    EXPECT_EQ(abfragen, std::vector<std::string>{"OE3LOK"});
    for (bool clear : {false, true}) {
        SCOPED_TRACE(clear);
        abfragen.clear();
        if (clear)
            w->btnLEClearClickPrim(true);
        else
            w->PreEingabe(false, false, false, false, false, true);
        verlasse();
        EXPECT_EQ(abfragen, std::vector<std::string>{"OE3LOK"});
    }
}

}  // namespace

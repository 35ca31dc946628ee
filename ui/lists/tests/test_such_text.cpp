// Search text preparation (filler words, canonical tokens), limits and grouping, suggestions.
#include "common/such_logbuch.h"
#include "platform/rtl/textconv.h"
#include "ui/lists/such_regel_manager.h"

#include <gtest/gtest.h>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class SuchText : public ::testing::Test {
protected:
    void SetUp() override { kvtest::RegistriereReferenzTests(); }
    // The text after both text passes (filler words, then the canonical tokens).
    String Vorbereitet(const String& text) {
        m.SetSuchbegriff(text);
        m.suchname = u"Zeilen,Rows,Einträge,Vorkommen,Items,QSO,QSOs";
        m.Arbeitssuchbegriff = text;
        m.LoescheSuchwoerter();
        m.VereinfacheSuchwoerter();
        return m.Arbeitssuchbegriff;
    }
    TqkSuchRegelManager m{nullptr, true};
};

TEST_F(SuchText, FillerWordsGoAsWholeWordsOnly) {
    struct Fall {
        const char16_t* text;
        const char16_t* erwartet;
    };
    const Fall faelle[] = {
        {u"Liste alle QSOs auf", u"alle QSOs"},
        {u"Zeige alle QSOs mit DL", u"alle QSOs mit DL"},
        {u"Welche bitte QSOs haben", u""},  // caught by the second "Welche XXXX haben"
        {u"Zeiger auf Listen", u"Zeiger auf Listen"},
        {u"Wie viele QSOs mit DL habe ich", u"QSOs mit DL"},
        {u"show me all QSOs with DL please", u"all QSOs with DL"},
    };
    m.suchname = u"Zeilen,Rows,Einträge,Vorkommen,Items,QSO,QSOs";
    for (const Fall& f : faelle) {
        m.SetSuchbegriff(f.text);
        EXPECT_EQ(U8(m.GetArbeitsSuchbegriff()), U8(f.erwartet)) << U8(f.text);
    }
}

TEST_F(SuchText, OperatorNumberAndKindWordsBecomeTokens) {
    struct Fall {
        const char16_t* text;
        const char16_t* erwartet;
    };
    const Fall faelle[] = {
        {u"14,074", u"14,074"},  // a frequency keeps its decimal comma
        {u"DL,ON,OE", u"DL , ON , OE"},
        {u"von 2020 bis 2021", u">= 2020 <= 2021"},
        {u"QSOs von DL1ABC", u"QSOs von DL1ABC"},
        {u"kleiner gleich 5", u"<= 5"},
        {u"<=5", u"<=5"},
        {u"QRB>1000", u"QRB>1000"},
        {u"ab 2020 nach 2019 vor 2022", u">= 2020 > 2019 < 2022"},
        {u"Call beginnt mit DL", u"Call BEGINNTMIT DL"},  // untouched words keep their case
        {u"between 2020 and 2021", u"ZWISCHEN 2020 UND 2021"},
        {u"DL1ABC/P", u"DL1ABC PORTABEL"},
        {u"DL1ABC/P seit 2020", u"DL1ABC/P seit 2020"},
        {u"DL1ABC/MM", u"DL1ABC MARITIM"},
        {u"fünf letzten QSOs", u"5 LETZTE QSOs"},
        {u"ersten 10", u"1. 10"},
        {u"20th QSO", u"20. QSO"},
        {u"4th QSO", u"4. QSO"},
        {u"9th 14th 19th 24th 29th QSO", u"9. 14. 19. 24. 29. QSO"},
        {u"fourth QSO", u"4. QSO"},
        {u"ein Stein", u"1 Stein"},  // only the word at the start, not the end of a later one
        {u"20th", u"20th"},
        {u"air-qsos", u"AIR"},
        {u"QSL sent", u"QSL GESENDET"},
        // A call sign that only ends in the letters of a word keeps them.
        {u"DL1MM", u"DL1MM"},
        {u"OK1SENT", u"OK1SENT"},
        {u"G4MOBILE", u"G4MOBILE"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(U8(Vorbereitet(f.text)), U8(f.erwartet)) << U8(f.text);
}

TEST_F(SuchText, LeadingDavonAsksForNarrowing) {
    m.SetSuchbegriff(u"davon QSL gesendet");
    m.VorbereitungAuswertung(u"QSO,QSOs");
    EXPECT_TRUE(m.davon);
    EXPECT_EQ(U8(m.Arbeitssuchbegriff), "QSL gesendet");
    m.SetSuchbegriff(u"QSL davon");
    m.VorbereitungAuswertung(u"QSO,QSOs");
    EXPECT_FALSE(m.davon);
}

TEST_F(SuchText, LimitAndGroupingWords) {
    struct Fall {
        const char16_t* text;
        Integer limit;
        Integer gruppe;
        const char16_t* rest;
    };
    const Fall faelle[] = {
        {u"LETZTE 10 QSOS", -10, 0, u""},
        {u"ERSTE 5 QSOS MIT DL", 5, 0, u"MIT DL"},
        {u"5 LETZTE QSOS", -5, 0, u""},
        {u"ersten 10", 10, 0, u""},
        {u"DL QSOS", 0, 0, u"QSOS DL"},
        {u"10 LÄNDER", 10, 3, u""},
        {u"ALLE EMPFANGEN LÄNDER", 0, 3, u"EMPFANGEN"},
        {u"alle Bänder", 0, 15, u""},
        {u"ALLE DXCC", 0, 0, u"ALLE DXCC"},
        {u"DL LETZTE 3", -3, 0, u"DL"},
        {u"QSOS LETZTE 3", 0, 0, u"LETZTE 3"},
        {u"QSOS", 0, 0, u"QSOS"},
        // The word moved behind the noun is taken as a whole word; a call holding it stays.
        {u"DL1ABC DL QSOS", 0, 0, u"DL1ABC QSOS DL"},
    };
    for (const Fall& f : faelle) {
        kvtest::QSOListenFelder(m);
        m.SetSuchbegriff(f.text);
        m.VorbereitungAuswertung(u"QSO,QSOs");
        EXPECT_EQ(m.limit, f.limit) << U8(f.text);
        EXPECT_EQ(m.groupby_GlobCNr, f.gruppe) << U8(f.text);
        EXPECT_EQ(U8(Strings().trim(m.Arbeitssuchbegriff)), U8(f.rest)) << U8(f.text);
    }
}

TEST_F(SuchText, SuggestionsTakeTheSortedRunThenAnyContainingEntry) {
    for (const char16_t* s : {u"XDL", u"DX", u"AB", u"DL1", u"dl1"}) m.AddSuchvorschlag(s);
    EXPECT_EQ(m.GetSuchvorschlagListe()->Count(), 4);  // "dl1" is "DL1" once
    m.SetSuchbegriff(u"dl");
    TStringList ts;
    m.SetSuchvorschlagListe(ts);
    ASSERT_EQ(ts.Count(), 2);
    EXPECT_EQ(U8(ts[0]), "DL1");
    EXPECT_EQ(U8(ts[1]), "XDL");
    // At most 21 from the sorted run; the second pass adds only while fewer than 20 are there.
    m.ClearSuchvorschlagListe();
    for (int i = 0; i < 30; ++i) m.AddSuchvorschlag(u"DL" + Strings().IntToStr(100 + i));
    m.AddSuchvorschlag(u"ADL");
    TStringList viele;
    m.SetSuchvorschlagListe(viele);
    EXPECT_EQ(viele.Count(), 21);
    EXPECT_EQ(viele.IndexOf(u"ADL"), -1);
}

}  // namespace

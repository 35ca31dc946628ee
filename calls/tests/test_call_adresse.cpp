#include "calls/web_call_fkt.h"

#include "platform/rtl/textconv.h"
#include "tables/districts/us_state_county.h"

#include <gtest/gtest.h>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

TEST(Adresse, NameAndQTHComeFromTheAddressLine) {
    {
        TdbUSStateCounty st(eUSState, eTreiberSQLite);
        if (!st.FindeState(u"TX")) {
            st.Clear();
            st.SetState(u"TX");
            st.SetName(u"TEXAS");
            ASSERT_TRUE(st.Add(eDBAddFast));
        }
    }
    struct Fall {
        const char16_t* adresse;
        const char16_t* vonwo;
        const char16_t* call;
        const char16_t* state;
        const char* name;
        const char* qth;
    } faelle[] = {
        {u"Hans Berlin 12345", u"ZIV:", u"DL1AB", u"", "", "Hans Berlin"},
        {u"Hans Berlin 12345", u"qrz.com:", u"DL1AB", u"", "", ""},
        {u"Hans Peter Mueller, Hauptstr. 5, 12345 Berlin, Germany, ", u"qrz.com:", u"DL1AB", u"", "Hans Peter", "Berlin"},
        {u"Otto, 12345, Bonn, Germany", u"qrz.com:", u"DL1AB", u"", "Otto", "Bonn"},
        {u"dipl.-ing. Hans Mueller, Bonn", u"ZIV:", u"DL1AB", u"", "Hans", "Bonn"},
        {u"Dr. Erika Muster X, 53111 Bonn Bad Godesberg Nord", u"ZIV:", u"DL1AB", u"", "Erika Muster",
         "Bonn Bad Godesberg Nord"},
        {u"John Smith, \"johnny\", 12 Main St, Austin, USA", u"qrz.com:", u"W1AW", u"", "John \"Johnny\"", "Austin"},
        {u"Ivan Petrov, 123456, Moskau", u"ZIV:", u"RA1AA", u"", "Ivan", ""},
        {u"Jo Brand, c/o Hotel Post, Marktplatz 1, Koeln, ", u"qrz.com:", u"DL1AB", u"", "Jo", "Koeln"},
        {u"Details withheld by licensee's request", u"qrz.com:", u"K1ABC", u"", "", ""},
        {u"x Silent Key ,silent Key,, , ,Karl Heinz, Bonn", u"ZIV:", u"DL1AB", u"", "Karl", "Bonn"},
        {u"John Smith, 12 Main St, 75001, TX 75001", u"ZIV:", u"W5XX", u"TX", "John", "Texas"},
        {u"Hans Meier, QSL via DL1ZZ", u"ZIV:", u"DL1AB", u"", "Hans", ""},
    };
    for (const Fall& f : faelle) {
        String name = u"alt", qth = u"alt";
        WebCallFkt().QRZAdresseZuNameQTH(f.adresse, name, qth, f.vonwo, f.call, f.state);
        EXPECT_EQ(U8(name), f.name) << U8(f.adresse);
        EXPECT_EQ(U8(qth), f.qth) << U8(f.adresse);
    }
}

}  // namespace

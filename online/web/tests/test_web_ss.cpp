#include "online/web/web_ss.h"

#include "core/settings/setups.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/rtl/variants.h"
#include "platform/sys/tests/common/http_server.h"
#include "platform/sys/tests/common/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace {

String U(const std::string& s) { return Utf8ToString(s); }

std::string Lies(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

kvtest::HttpServer::Antwort Seite(int status, const std::string& body, const std::string& grund = "OK", bool ohne = false) {
    kvtest::HttpServer::Antwort a{status, body, "", 0};
    a.Grund = grund;
    a.OhneGrund = ohne;
    return a;
}

void WarteAuf(TAsync& job) {
    for (int i = 0; i < 500 && !job.async_frei; ++i) CheckSynchronize(10);
}

TEST(WebSS, TextsForAddressesAndTheScheme) {
    struct Fall {
        const char16_t* ein;
        const char16_t* aus;
    } faelle[] = {{u"a b=c&d?", u"a%20b%3Dc&d?"}, {u"DL1AB/P", u"DL1AB%2FP"}, {u"ä€", u"%E4%20AC"}, {u"x~_-9", u"x~_-9"}};
    for (const Fall& f : faelle) EXPECT_EQ(TWebSS::htmlstr(f.ein), String(f.aus)) << StringToUtf8(f.ein);
    EXPECT_EQ(TWebSS::HTTPEncode(u"a b*ä"), String(u"a+b*%e4"));
    EXPECT_EQ(OhnePasswort(u"https://h/r.adi?login=dl1ab&password=geheim&qso_query=1"),
              String(u"https://h/r.adi?login=dl1ab&password=*****&qso_query=1"));
    EXPECT_EQ(OhnePasswort(u"https://h/r.adi?password=geheim"), String(u"https://h/r.adi?password=*****"));
    Setups().getExtern()->Web.https_alle = true;
    EXPECT_EQ(WebSS().gethttps(), String(u"https://"));
    Setups().getExtern()->Web.https_alle = false;
    EXPECT_EQ(WebSS().gethttps(), String(u"http://"));
}

// A control of the older kind as a page with a document would answer: the commands it reports
// and the ones it ran.
class TAlterBrowser : public IWebBrowserAlt {
public:
    bool dokument = true, frageGeht = true, aktiv = true, wirft = false;
    std::vector<std::pair<Integer, Integer>> gelaufen;
    bool HatDokument() const override { return dokument; }
    bool BefehlStatus(Integer, bool& a) override {
        if (wirft) throw Exception(u"Zugriff verweigert");
        a = aktiv;
        return frageGeht;
    }
    void BefehlAusfuehren(Integer cmd, Integer option, const Variant& ein, Variant& aus) override {
        gelaufen.emplace_back(cmd, option);
        aus = ein;
    }
};

TEST(WebSS, EmptyVariantsAndTheOlderControlsCommands) {
    EXPECT_TRUE(TWebSS::VarIsLeer(Variant()));
    EXPECT_TRUE(TWebSS::VarIsLeer(Variant::Null()));
    for (const Variant& v : {Variant(u""), Variant(Integer(0)), Variant(false)}) EXPECT_FALSE(TWebSS::VarIsLeer(v));

    Variant aus;
    TWebSS::webbrowser_actions_alt(nullptr, 6, Variant(u"x"), aus);
    EXPECT_TRUE(TWebSS::VarIsLeer(aus));
    struct Fall {
        bool dokument, frageGeht, aktiv, wirft, laeuft;
    } faelle[] = {{true, true, true, false, true},
                  {false, true, true, false, false},
                  {true, false, true, false, false},
                  {true, true, false, false, false},
                  {true, true, true, true, false}};
    for (const Fall& f : faelle) {
        TAlterBrowser b;
        b.dokument = f.dokument;
        b.frageGeht = f.frageGeht;
        b.aktiv = f.aktiv;
        b.wirft = f.wirft;
        Variant raus;
        TWebSS::webbrowser_actions_alt(&b, 6, Variant(u"ein"), raus);
        if (f.laeuft) {
            ASSERT_EQ(b.gelaufen.size(), 1u);
            EXPECT_EQ(b.gelaufen[0], std::make_pair(Integer(6), Integer(1)));
            EXPECT_EQ(raus.AsString(), String(u"ein"));
        } else {
            EXPECT_TRUE(b.gelaufen.empty());
        }
    }
}

TEST(WebSS, ReadFileRemembersItsLastReadAndCountsCallBookUse) {
    kvtest::TempFolder tmp;
    kvtest::HttpServer s;
    s.Setze("/cb/DL1AB", Seite(200, "Seite DL1AB"));
    s.Setze("/fehlt", Seite(404, "weg", "Not Found"));
    Setups().getExtern()->Callbook.EinCB[2].Pfad = U(s.Basis() + "/cb/");
    Setups().getExtern()->Callbook.EinCB[3].Pfad.clear();
    const Integer vorher = Setups().getExtern()->Callbook.EinCB[2].HeuteWeb;
    const String url = U(s.Basis() + "/cb/DL1AB");
    const String a = U(tmp / "a.htm"), b = U(tmp / "b.htm");
    ASSERT_TRUE(WebSS().ReadFile(url, a));
    EXPECT_EQ(Lies(tmp / "a.htm"), "Seite DL1AB");
    // The same address again: the remembered file is handed over under the new name, unasked.
    ASSERT_TRUE(WebSS().ReadFile(url, b));
    EXPECT_EQ(Lies(tmp / "b.htm"), "Seite DL1AB");
    EXPECT_EQ(s.Anfragen().size(), 1u);
    EXPECT_EQ(Setups().getExtern()->Callbook.EinCB[2].HeuteWeb, vorher + 2);
    EXPECT_EQ(Setups().getExtern()->Callbook.EinCB[3].HeuteWeb, 0);
    // Forced: read again.
    ASSERT_TRUE(WebSS().ReadFile(url, a, false, String(), 0, true, true));
    EXPECT_EQ(s.Anfragen().size(), 2u);
    EXPECT_FALSE(WebSS().ReadFile(U(s.Basis() + "/fehlt"), a));
    EXPECT_TRUE(WebSS().lastineturl.empty());
    Setups().getExtern()->Callbook.EinCB[2].Pfad.clear();
}

TEST(WebSS, SynchronousLoadCountsStatus200WhateverTheReasonAndKeepsErrorPages) {
    kvtest::TempFolder tmp;
    kvtest::HttpServer s;
    s.Setze("/ok", Seite(200, "a"));
    s.Setze("/anders", Seite(200, "b", "Fine"));
    s.Setze("/h2", Seite(200, "c", "", true));
    s.Setze("/verboten", Seite(403, "verboten", "Forbidden"));
    struct Fall {
        const char* pfad;
        bool ok;
        const char* inhalt;
    } faelle[] = {{"/ok", true, "a"}, {"/anders", true, "b"}, {"/h2", true, "c"}, {"/verboten", false, "verboten"}};
    std::unique_ptr<THTTPClient> http, net;
    for (const Fall& f : faelle) {
        EXPECT_EQ(WebSS().LadeDateiSynchron(http, net, U(s.Basis() + f.pfad), U(tmp / "x.txt")), f.ok) << f.pfad;
        EXPECT_EQ(Lies(tmp / "x.txt"), f.inhalt) << f.pfad;
    }
    EXPECT_TRUE(http);  // created for the caller, who keeps it
    EXPECT_EQ(WebSS().UrlDownloadFile(U(s.Basis() + "/ok"), U(tmp / "y.txt")), 0);
    EXPECT_EQ(WebSS().UrlDownloadFile(U(s.Basis() + "/verboten"), U(tmp / "y.txt")), 403);
}

TEST(Async, GetPostAndDownloadEndOnTheUiThreadOncePerRequest) {
    kvtest::TempFolder tmp;
    kvtest::HttpServer s;
    s.Setze("/seite", Seite(200, "sieben\nzeilen"));
    s.Setze("/form", Seite(200, "gepostet"));
    s.Setze("/gross", Seite(200, std::string(200000, 'z')));
    THTTPClient client;
    TAsync job;
    job.Init(&client, nullptr, false, false);
    EXPECT_TRUE(job.async_frei);
    int enden = 0;
    ASSERT_TRUE(job.Get(U(s.Basis() + "/seite"), nullptr, [&] { ++enden; }, 1000));
    EXPECT_FALSE(job.async_frei);
    WarteAuf(job);
    EXPECT_EQ(enden, 1);
    EXPECT_FALSE(job.async_Fehler);
    EXPECT_EQ(job.StatusCode, 200);
    ASSERT_TRUE(job.ResponseStreamMem);
    EXPECT_EQ(job.ResponseStreamMem->ReadAll(), "sieben\nzeilen");

    TMultipartFormData form;
    TStringList liste;
    form.AddField(u"Text1", u"dl1ab");
    liste.Add(u"Text1=dl1ab");
    liste.Add(u"__EVENTTARGET=Bt_Suche");
    ASSERT_TRUE(job.Post(U(s.Basis() + "/form"), &form, &liste, nullptr, [&] { ++enden; }, true, 1000));
    WarteAuf(job);
    EXPECT_EQ(enden, 2);
    EXPECT_EQ(job.ResponseStreamMem->ReadAll(), "gepostet");
    EXPECT_NE(s.Anfragen().back().find("\r\n\r\nText1=dl1ab&__EVENTTARGET=Bt_Suche"), std::string::npos);

    ASSERT_TRUE(job.Download(U(s.Basis() + "/gross"), U(tmp / "g.bin"), nullptr, [&] { ++enden; }, 1000));
    WarteAuf(job);
    EXPECT_EQ(enden, 3);
    EXPECT_EQ(Lies(tmp / "g.bin").size(), 200000u);

    // Nobody listens: the request fails, its end still comes once, with the error flag.
    ASSERT_TRUE(job.Get(u"http://127.0.0.1:1/nichts", nullptr, [&] { ++enden; }, 1000));
    WarteAuf(job);
    EXPECT_EQ(enden, 4);
    EXPECT_TRUE(job.async_Fehler);
    EXPECT_TRUE(job.async_frei);
}

}  // namespace

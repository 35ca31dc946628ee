// The element list of the right-hand panel: adding, builders, list items, handles on the last
// element, reset and snapshot, the change test, entry texts and the settings index.
#include "foundation/message_boxes.h"
#include "foundation/dictionary.h"
#include "ui/rightpanel/tests/common/rechts_fixture.h"

namespace {

// An empty handler for builder arguments the test does not care about; it tests false, which the
// builders read as "no handler".
const TNotifyEvent kLeer;

class RechtsModellTest : public RechtsTest {};

TEST_F(RechtsModellTest, FirstAddMakesTheBlankEntryAndIdOne) {
    // Removes even the blank entry. The first add has to put it back, so that real elements start
    // at 1 and 0 stays free to mean "none".
    p->arr.clear();
    p->AddStdLabel(u"Text", eRechtsCtrlEinstellungenMitte);
    ASSERT_EQ(p->arr.size(), 2u);
    EXPECT_EQ(p->arr[0].Feldtyp, eRechtsCtrlFeldtypNone);
    EXPECT_EQ(p->GetLastID(), 1);
    // A reset list keeps exactly its blank entry; the next element is ID 1 again.
    p->ResetArr(false);
    p->AddStdLabel(u"Text", eRechtsCtrlEinstellungenMitte);
    EXPECT_EQ(p->arr.size(), 2u);
}

TEST_F(RechtsModellTest, NestedGroupsCountDepthsAndLinkBackToTheirParents) {
    p->AddStdHeader(u"QSO-Listen", u"Listen");
    p->AddStdGruppe(u"Gruppe A", u"A kurz", false, kLeer, u"", eRechtsCtrlFeldtypNone, nullptr, kLeer);
    // A group adds two elements, the button and then the head, and GetLastID gives the button. The
    // header adds no element, so a is 2 and, with the button of B at 3, b is 4.
    Integer a = p->GetLastID() + 1;
    p->AddStdGruppe(u"Gruppe B", u"", false, kLeer, u"", eRechtsCtrlFeldtypNone, nullptr, kLeer);
    Integer b = p->GetLastID() + 1;
    p->AddStdEndGruppe();
    // Ending a group adds the link back and then the end element, so the end is last and the link
    // lies just before it.
    Integer endeB = Integer(p->arr.size()) - 1;
    Integer linkB = endeB - 1;
    p->AddStdEndGruppe();
    Integer endeA = Integer(p->arr.size()) - 1;
    Integer linkA = endeA - 1;
    p->AddStdLabel(u"danach", eRechtsCtrlEinstellungenMitte);
    p->AddStdLabel(u"oben", eRechtsCtrlTop);

    EXPECT_EQ(p->arr[a].Ebene, 1);
    EXPECT_EQ(p->arr[b].Ebene, 2);
    // An end element still has the depth of the group it closes; the depth drops for what comes
    // after it. That gives 2 for the end of B, 1 for the end of A and 0 for the label behind.
    EXPECT_EQ(p->arr[endeB].Ebene, 2);
    EXPECT_EQ(p->arr[endeA].Ebene, 1);
    EXPECT_EQ(p->arr[endeA + 1].Ebene, 0);
    EXPECT_EQ(p->arr[endeA + 2].Ebene, 0);  // the top area counts with slot 1, not with the groups
    // "zu,Kurz" is split into Zusatz and short caption; an empty short caption is the caption.
    EXPECT_EQ(U(p->arr[a].Zusatz), "zu");
    EXPECT_EQ(U(p->arr[a].CaptionKurz), "A kurz");
    EXPECT_EQ(U(p->arr[b].CaptionKurz), "Gruppe B");
    // The link names the place it leads to by its short caption: from B to "A kurz", and from the
    // outermost group to the short title given to the header.
    EXPECT_EQ(U(p->arr[linkB].Caption), U(Uebersetze(u"zurück zu ")) + "A kurz");
    EXPECT_EQ(U(p->arr[linkA].Caption), U(Uebersetze(u"zurück zu ")) + "Listen");
    EXPECT_EQ(U(p->arr[linkA].Zusatz), "Abstand");
    EXPECT_EQ(p->arr[endeA + 1].GruppeNr, b);  // the end of a group keeps the last group number
}

TEST_F(RechtsModellTest, GroupTextsWithoutOrWithSeveralCommas) {
    TNotifyEvent kein;
    // Calls Add directly, because AddStdGruppe would fill in a missing short caption from the
    // caption. Here a text without a comma goes to Zusatz whole and CaptionKurz stays empty.
    p->Add(eRechtsCtrlEinstellungenMitte, nullptr, eRechtsCtrlString, 0, eRechtsCtrlPanel, u"G", eRechtsCtrlGruppe,
           eRechtsCtrlLayoutStd, true, true, kein, kein, kein, u"zu");
    EXPECT_EQ(U(p->arr.back().Zusatz), "zu");
    EXPECT_TRUE(p->arr.back().CaptionKurz.empty());
    p->Add(eRechtsCtrlEinstellungenMitte, nullptr, eRechtsCtrlString, 0, eRechtsCtrlPanel, u"G", eRechtsCtrlGruppe,
           eRechtsCtrlLayoutStd, true, true, kein, kein, kein, u"auf,a,b");
    EXPECT_EQ(U(p->arr.back().Zusatz), "auf");
    // Split at the first comma only, so a short caption may itself contain commas.
    EXPECT_EQ(U(p->arr.back().CaptionKurz), "a,b");
}

TEST_F(RechtsModellTest, BuildersEncodeTheirArguments) {
    // Zusatz is one text field that each builder uses in its own format. The checks below pin
    // those formats, as changing a builder alone would break whatever reads the text.
    String s;
    bool b1 = false, b2 = false;
    p->AddStdUeberschrift(u"U", true, eRechtsCtrlEinstellungenMitte, true);
    // Both flags set give both digits, neither gives an empty text.
    EXPECT_EQ(U(p->arr.back().Zusatz), "12");
    p->AddStdUeberschrift(u"U", false, eRechtsCtrlEinstellungenMitte, false);
    EXPECT_EQ(U(p->arr.back().Zusatz), "");
    p->AddStdSwitch(u"S", &b1, kLeer, true, false, eRechtsCtrlEinstellungenMitte);
    EXPECT_EQ(U(p->arr.back().Zusatz), "bs");
    p->AddStdSwitch(u"S", &b1, kLeer, false, true, eRechtsCtrlEinstellungenMitte);
    EXPECT_EQ(U(p->arr.back().Zusatz), "");
    int geaendert = 0;
    TNotifyEvent verlassen = [&](TObject*) { ++geaendert; };
    for (bool gross : {true, false}) {
        p->AddStdEdit(u"E", &s, verlassen, gross, false, false, eRechtsCtrlEinstellungenMitte);
        EXPECT_EQ(p->arr.back().Feldtyp, gross ? eRechtsCtrlEdit : eRechtsCtrlLabelEdit);
        // The handler given to AddStdEdit lands in OnChange and not in OnExit, for both field
        // types. The flag gross picks the type: true gives the edit, false the edit with a label.
        EXPECT_FALSE(p->arr.back().OnExit);
        ASSERT_TRUE(p->arr.back().OnChange);
    }
    p->AddStdKapitel(u"K", true, eRechtsCtrlSwitch, u"Hinweis", &b1, u"zweiter", &b2, kLeer,
                     eRechtsCtrlEinstellungenMitte, false, u"");
    // The hint text is appended directly to the codes before it. The second variable is not
    // encoded in the text but kept in varpointer2.
    EXPECT_EQ(U(p->arr.back().Zusatz), "E 9Hinweis");
    EXPECT_EQ(p->arr.back().varpointer2, &b2);
    // A chapter is two elements, so its open state is found on the one before the last; the last
    // is its button.
    EXPECT_EQ(U(p->arr[p->arr.size() - 2].Zusatz), "zu");
    p->AddStdKapitel(u"K", false, eRechtsCtrlFeldtypNone, u"", nullptr, u"", nullptr, kLeer,
                     eRechtsCtrlEinstellungenMitte, true, u"");
    EXPECT_EQ(U(p->arr.back().Zusatz), "- 0");
    p->AddStdMemo(&s, u"datei.txt", kLeer, 0, eRechtsCtrlEinstellungenMitte);
    // A count of 0 is written as an empty text and not as "0"; 4 is written as "4".
    EXPECT_EQ(U(p->arr.back().Zusatz), "");
    p->AddStdMemo(&s, u"datei.txt", kLeer, 4, eRechtsCtrlEinstellungenMitte);
    EXPECT_EQ(U(p->arr.back().Zusatz), "4");
    p->AddStdImage(nullptr, TRect{0, 0, 300, 200}, TRect{5, 5, 5, 5}, eRechtsCtrlEinstellungenMitte, 7, kLeer);
    // The two rectangles are written one after the other as eight numbers: 0;0;300;200 from the
    // first, then 5;5;5;5 from the second. The 7 is not part of the text but goes to NurGruppe_ID.
    EXPECT_EQ(U(p->arr.back().Zusatz), "0;0;300;200;5;5;5;5");
    EXPECT_EQ(p->arr.back().NurGruppe_ID, 7);
    p->AddStdSchriftfeld(u"F", &s, true, kLeer, eRechtsCtrlEinstellungenMitte);
    EXPECT_EQ(U(p->arr.back().Zusatz), "MitFarbeMitPlusMinus");
    p->AddStdRadiogroup(u"R", nullptr, kLeer, u"a,b", 2, eRechtsCtrlStd, eRechtsCtrlEinstellungenMitte);
    // The items come first, then "##" and the number, so the commas between the items stay
    // readable as a list.
    EXPECT_EQ(U(p->arr.back().Zusatz), "a,b##2");
}

TEST_F(RechtsModellTest, HighlightedParagraphFollowsTheColourScheme) {
    struct Fall {
        enumFarbschema schema;
        const char* zusatz;
    };
    for (Fall f : {Fall{eFarbschemaNachtKV7, ""}, Fall{eFarbschemaKontrastKV7, "2"}, Fall{eFarbschemaBuntKV7, "1"},
                   Fall{eFarbschemaKontrastKV5, ""}}) {
        // The scheme must be set before the paragraph is added, because the mark is chosen while
        // adding. Two of the four schemes give one, "2" for contrast KV7 and "1" for colourful
        // KV7; the other two leave it empty.
        Schema(f.schema);
        p->AddStdAbsatz(true, eRechtsCtrlEinstellungenMitte);
        EXPECT_EQ(U(p->arr.back().Zusatz), f.zusatz) << int(f.schema);
    }
}

TEST_F(RechtsModellTest, ParagraphEndsTheChapterAndChapterExWithoutIntroAddsTwo) {
    p->AddStdKapitelEx(u"", u"", u"Kapitel", false, eRechtsCtrlFeldtypNone, u"", nullptr, u"", nullptr, kLeer,
                       eRechtsCtrlEinstellungenMitte, true);
    // The blank entry, the chapter at 1 and its button at 2; the empty introduction adds nothing.
    ASSERT_EQ(p->arr.size(), 3u);
    EXPECT_EQ(U(p->arr[1].Caption), "Kapitel");
    EXPECT_EQ(p->GetLastID(), 1);  // the chapter element, not its button
    p->AddStdAbsatz(false, eRechtsCtrlEinstellungenMitte);
    // The paragraph resets the current chapter, so it and what follows belong to none. The button
    // added before it still carries chapter number 1.
    EXPECT_EQ(p->arr.back().KapitelNr, 0);
    EXPECT_EQ(p->arr[2].KapitelNr, 1);
}

TEST_F(RechtsModellTest, CheckListItemsAndTheirStates) {
    // Starts with a text that holds no states. It must be gone once the items are added, or the
    // digits would not line up with them.
    String wert = u"alt";
    p->AddStdCheckListBox(u"", &wert, kLeer, 1, eRechtsCtrlEinstellungenMitte);
    Integer id = p->GetLastID();
    EXPECT_EQ(p->arr[id].Feldtyp, eRechtsCtrlChecklistGrid);
    // The three flags are checked, enabled and visible, and each is kept as one digit per item in
    // a text of its own. A, B and C give 101 for checked, 101 for enabled and 110 for visible.
    p->AddStdCheckListBoxItem(id, u"A", true, true, true);
    p->AddStdCheckListBoxItem(id, u"B", false, false, true);
    p->AddStdCheckListBoxItem(id, u"C", true, true, false);
    EXPECT_EQ(U(p->arr[id].Caption), "\"A\",\"B\",\"C\"");
    EXPECT_EQ(U(wert), "101");
    EXPECT_EQ(U(p->arr[id].itemenabled), "101");
    EXPECT_EQ(U(p->arr[id].itemvisible), "110");
    p->UpdateStdCheckListBoxItemChecked(id, u"B", true);
    // B is the second item, so the second digit of 101 turns to 1.
    EXPECT_EQ(U(wert), "111");
    EXPECT_TRUE(p->GetStdCheckListBoxItem(id, u"C"));
    EXPECT_FALSE(p->GetStdCheckListBoxItem(id, u"X"));
    // Set to true beforehand, so that a wrongly written false would be noticed.
    bool b = true;
    p->GetStdCheckListBoxItemChecked(99, u"A", b);  // an ID outside the list changes nothing
    EXPECT_TRUE(b);
    // Renaming works on the whole caption text.
    p->AddStdCheckListBoxItem(id, u"BA", false, true, true);
    // The old text is replaced wherever it occurs, so the A inside "BA" changes too and that item
    // becomes "BAx". Renaming an item whose name is part of another one therefore changes both.
    p->UpdateStdCheckListBoxItemCaption(id, u"A", u"Ax");
    EXPECT_EQ(U(p->arr[id].Caption), "\"Ax\",\"B\",\"C\",\"BAx\"");
    // The enabled flag of the item added last, and of the whole element.
    p->SetLastAddCheckListBoxItemEnabled(false);
    // The digits were 1011 after BA was added as enabled; only the last one drops to 0.
    EXPECT_EQ(U(p->arr[id].itemenabled), "1010");
    // The element as a whole is disabled as well, although A and C are still enabled.
    EXPECT_FALSE(p->arr[id].enabled);
}

TEST_F(RechtsModellTest, CheckListColumnsFollowTheWidePanelSetting) {
    String w;
    oSetups->getWeitere()->Rechts_MinMax = 1;
    p->AddStdCheckListBox(u"", &w, kLeer, 3, eRechtsCtrlEinstellungenMitte);
    EXPECT_EQ(p->arr.back().Feldtyp, eRechtsCtrlChecklistBox);
    // With the wide setting a request for 3 is stored as 4.
    EXPECT_EQ(U(p->arr.back().Zusatz), "4");
    p->AddStdCheckListBox(u"", &w, kLeer, 0, eRechtsCtrlEinstellungenMitte);
    // A request for 0 gives the grid type even with the wide setting.
    EXPECT_EQ(p->arr.back().Feldtyp, eRechtsCtrlChecklistGrid);
    // The settings object is used by other tests too, so the value is put back. The checks above
    // are EXPECTs, which do not leave the test, so this line is reached even after a failure.
    oSetups->getWeitere()->Rechts_MinMax = 0;
}

TEST_F(RechtsModellTest, EditGridRowsAndColumnChoice) {
    p->AddStdEditgrid(kLeer, 6, eRechtsCtrlEinstellungenMitte);
    Integer id = p->GetLastID();
    p->AddStdEditgridItem(id, u"Call", u"DL1ABC");
    p->AddStdEditgridItem(id, u"Name", u"");
    // Starts with a text found in no row, so the first lookup must be seen to overwrite it. The
    // lookup of the missing row then has to leave "DL1ABC" standing.
    String w = u"unverändert";
    p->GetStdEditgridItem(id, u"Call", w);
    EXPECT_EQ(U(w), "DL1ABC");
    p->GetStdEditgridItem(id, u"fehlt", w);
    EXPECT_EQ(U(w), "DL1ABC");

    String neu;
    // The old size is also the index of the next element, so arr[vorher] is the double list and
    // the one after it the link that empties the right-hand side.
    size_t vorher = p->arr.size();
    p->AddLogSpalteneinstellung(u"a,b", &neu, false, kLeer, kLeer, kLeer);
    ASSERT_EQ(p->arr.size(), vorher + 2);
    EXPECT_EQ(U(p->arr.back().Caption), StringToUtf8(Uebersetze(u"rechte Liste leeren")));
    p->SetLastAddVisible(false);
    EXPECT_FALSE(p->arr[vorher].visible);  // the double list hides with its link
    // With two real handlers the reset links follow the list and its first link, so the list is
    // now the fourth element from the end.
    p->AddLogSpalteneinstellung(u"a,b", &neu, false, kLeer, [](TObject*) {}, [](TObject*) {});
    p->SetLastAddVisible(false);
    EXPECT_TRUE(p->arr[p->arr.size() - 4].visible);  // only the last reset link is hidden
    EXPECT_FALSE(p->arr.back().visible);
}

TEST_F(RechtsModellTest, HandlesOnTheLastElement) {
    Integer w = 0;
    p->AddStdGruppe(u"G", u"", false, kLeer, u"", eRechtsCtrlFeldtypNone, nullptr, kLeer);
    // The button, not the head that comes last: with the blank entry there are three elements, and
    // the result is 1.
    EXPECT_EQ(p->GetLastID(), Integer(p->arr.size()) - 2);
    EXPECT_EQ(p->arr[p->GetLastID()].Feldattribut, eRechtsCtrlGruppeBtn);
    p->AddStdComboauswahlBreit(u"Wahl", u"x,y", &w, kLeer, eRechtsCtrlEinstellungenMitte);
    p->SetLastAddVisible(false);
    EXPECT_FALSE(p->arr.back().visible);
    // The wide combo is made of two elements. Hiding the last one alone would leave the other
    // standing in the panel, so both go.
    EXPECT_FALSE(p->arr[p->arr.size() - 2].visible);
    p->SetLastAddInfo(u"Info");
    p->SetLastAddImage(u"an", u"aus");
    EXPECT_EQ(U(p->arr.back().Infotext), "Info");
    EXPECT_EQ(U(p->arr.back().Imagename_inaktiv), "aus");
    p->AddGruppenSchalter(1, 5);
    EXPECT_EQ(p->arr[1].MitGruppenschalter_ID, 5);
    p->AddGruppenSchalter(999, 5);  // outside the list: nothing
    // The info icon's leave hides the info-text panel; the large-browser button opens the info page.
    TPanel hinweis(nullptr);
    // Stands for the panel's own hint control, as no real panel is built here.
    p->Form_PanelInfoTextHint = &hinweis;
    p->InfoSymbolMouseLeave(nullptr);
    EXPECT_FALSE(hinweis.Visible());
    String geoeffnet;
    TMessageDialogHooks h = MessageDialogHooks();
    // A copy of the current hooks in which just the browser call is replaced, so the test opens no
    // page. The untouched copy h is put back afterwards.
    TMessageDialogHooks mit = h;
    mit.Go2Internet = [&](const String& z) { geoeffnet = z; };
    SetMessageDialogHooks(mit);
    p->InfoGrossClick(nullptr);
    // No info page has been set on the panel yet, so the click must not call the browser hook.
    EXPECT_TRUE(geoeffnet.empty());
    p->Infodatei = u"https://example.org/info.htm";
    p->InfoGrossClick(nullptr);
    SetMessageDialogHooks(h);
    EXPECT_EQ(U(geoeffnet), "https://example.org/info.htm");
    // On a list holding only its blank entry the handles change nothing.
    p->ResetArr(false);
    p->SetLastAddVisible(false);
    EXPECT_TRUE(p->arr.size() == 1 && !p->arr[0].visible);
}

TEST_F(RechtsModellTest, SnapshotCopiesAndTheChangeTest) {
    bool a = false, b = false;
    // Describes the same small panel again and again: the chapter is 1, its button 2, the switches
    // 3 and 4. The arguments vary the bound variables and whether the chapter is open, so each
    // comparison below differs in one respect.
    auto beschreibe = [&](bool* erst, bool* zweit, const char16_t* kapitel) {
        p->ResetArr(false);
        p->AddStdKapitel(u"K", false, eRechtsCtrlFeldtypNone, u"", nullptr, u"", nullptr, kLeer,
                         eRechtsCtrlEinstellungenMitte, kapitel == String(u"auf"), u"");
        p->AddStdSwitch(u"eins", erst, kLeer, false, true, eRechtsCtrlEinstellungenMitte);
        p->AddStdSwitch(u"zwei", zweit, kLeer, false, true, eRechtsCtrlEinstellungenMitte);
    };
    // Without a snapshot the list counts as changed, even if nothing has been described yet.
    EXPECT_TRUE(p->ArrGeaendert());  // empty snapshot
    beschreibe(&a, &b, u"auf");
    p->SichereArr();
    EXPECT_FALSE(p->ArrGeaendert());
    // Fields outside the test do not count.
    p->arr[3].CaptionKurz = u"x";
    p->arr[3].Infotext = u"i";
    p->arr[3].OnClick = [](TObject*) {};
    EXPECT_FALSE(p->ArrGeaendert());
    beschreibe(&a, &b, u"zu");
    EXPECT_TRUE(p->ArrGeaendert());
    // Captions and types are the same as in the snapshot, but the two variables are swapped, so
    // the test must compare the bound addresses too.
    beschreibe(&b, &a, u"auf");
    EXPECT_TRUE(p->ArrGeaendert());
    // Back to the description of the snapshot, so that the setting changed next is the only
    // difference. The list itself is then equal, and still the answer is "changed".
    beschreibe(&a, &b, u"auf");
    oSetups->getWeitere()->Rechts_MinMax = 1;
    EXPECT_TRUE(p->ArrGeaendert());
    oSetups->getWeitere()->Rechts_MinMax = 0;
    // A masked edit and a plain one are different descriptions.
    String pw;
    p->AddStdEdit(u"Passwort", &pw, kLeer, false, false, false, eRechtsCtrlEinstellungenMitte, true);
    // A new snapshot that includes the masked edit, so the flag switched off in the next line is
    // all that differs.
    p->SichereArr();
    p->arr.back().Maskiert = false;
    EXPECT_TRUE(p->ArrGeaendert());

    // The snapshot's edit-grid values are its own.
    p->AddStdEditgrid(kLeer, 3, eRechtsCtrlEinstellungenMitte);
    p->AddStdEditgridItem(p->GetLastID(), u"Call", u"DL1ABC");
    p->SichereArr();
    // If the snapshot shared the values with the list, this change would show there. The reset in
    // the next line drops the list's side altogether, and the snapshot must still hold its text.
    p->arr.back().varts->at(0) = u"geändert";
    p->arr.back().varts.reset();
    EXPECT_EQ(U(p->altarr.back().varts->at(0)), "DL1ABC");
    // With true the snapshot is emptied along with the list, and an empty snapshot counts as
    // changed, as at the start of the test.
    p->ResetArr(true);
    EXPECT_TRUE(p->altarr.empty());
    EXPECT_TRUE(p->ArrGeaendert());
}

TEST_F(RechtsModellTest, ClearKeepsSnapshotAndFreesTheBuiltControls) {
    p->AddStdLabel(u"L", eRechtsCtrlEinstellungenMitte);
    p->AddStdHeader(u"Titel", u"");
    p->SichereArr();
    Baue<TLabel>(1);
    // Points into the area whose controls Clear frees, so Clear has to null it or it would be left
    // pointing at an old build.
    p->erstgruppe[2] = bereich[1];
    p->Clear();
    EXPECT_EQ(bereich[1]->ComponentCount(), 0);
    EXPECT_EQ(p->arr.size(), 1u);
    // The blank entry and the label; the header set a title but added no element. Clear leaves the
    // snapshot alone, so the next description can still be compared with it.
    EXPECT_EQ(p->altarr.size(), 2u);
    EXPECT_TRUE(p->hauptUeberschrift.empty());
    EXPECT_EQ(p->erstgruppe[2], nullptr);
}

// A panel of: group "Fenster" (button 1, group 2), chapter "Anzeigen" (3, button 4), check box
// "Farbe:" (5), paragraph (6), check box "Rand" (7), end of group, and "<b>Farben</b>" at the end.
class RechtsPfadTest : public RechtsTest {
protected:
    // Bound to both check boxes; the tests look at captions and numbers, not at its value.
    bool b = false;
    void SetUp() override {
        RechtsTest::SetUp();
        p->AddStdGruppe(u"Fenster", u"", false, kLeer, u"", eRechtsCtrlFeldtypNone, nullptr, kLeer);
        p->AddStdKapitel(u"Anzeigen", false, eRechtsCtrlFeldtypNone, u"", nullptr, u"", nullptr, kLeer,
                         eRechtsCtrlEinstellungenMitte, true, u"");
        p->AddStdCheckbox(u"Farbe:", &b, kLeer, false, eRechtsCtrlEinstellungenMitte, 0);
        p->AddStdAbsatz(false, eRechtsCtrlEinstellungenMitte);
        p->AddStdCheckbox(u"Rand", &b, kLeer, false, eRechtsCtrlEinstellungenMitte, 0);
        p->AddStdEndGruppe();
        p->AddStdGruppe(u"<b>Farben</b>", u"", false, kLeer, u"", eRechtsCtrlFeldtypNone, nullptr, kLeer);
        // GetLastID gives the button, and the head that entry texts refer to is the next element.
        farben = p->GetLastID() + 1;
    }
    Integer farben = 0;
};

TEST_F(RechtsPfadTest, EntryTextsAndTheirDecoding) {
    // The bold tags are cut from the caption and the element's own number is put in brackets.
    // GetElementPfad reads this text back, so the two formats must be changed together.
    EXPECT_EQ(U(p->GetElementText(farben, u"")), "Farben[" + std::to_string(farben) + "]");
    TZuletztBesuchtRec r;
    p->GetElementPfad(p->GetElementText(farben, u""), r);
    EXPECT_EQ(r.grknr, farben);
    EXPECT_EQ(U(r.anzeigecaption1), "Farben");  // the bold part of the group caption
    EXPECT_TRUE(r.haupt);

    EXPECT_EQ(U(p->GetElementText(3, u"")), "Anzeigen[3]");
    TZuletztBesuchtRec k;
    p->GetElementPfad(u"Anzeigen[3]", k);
    // For a chapter the enclosing group is shown in round brackets, and haupt is false because
    // that is kept for group heads.
    EXPECT_EQ(U(k.anzeigecaption_alt), "Anzeigen (Fenster)");
    EXPECT_EQ(U(k.anzeigecaption2), "Fenster");
    EXPECT_FALSE(k.haupt);

    String lang = p->GetElementText(5, u"Farbe:");
    // An element inside a chapter is given the chapter's name and number, 3, not its own number 5.
    // Decoding it therefore leads to the chapter that has to be opened.
    EXPECT_EQ(U(lang), "Farbe:[Anzeigen/3]");
    TZuletztBesuchtRec l;
    p->GetElementPfad(lang, l);
    EXPECT_EQ(U(l.anzeigecaption1), "Farbe");  // its only colon, at the end, is cut
    EXPECT_EQ(U(l.grkcaption), "Anzeigen");
    EXPECT_EQ(l.grknr, 3);
    EXPECT_EQ(U(l.anzeigecaption_alt), "Farbe: [Anzeigen]");
    // The path is put together from the numbers in the list: chapter 3 lies in group 2, which
    // gives group and then chapter.
    EXPECT_EQ(U(l.anzeigecaption2), "Fenster > Anzeigen");

    // A paragraph between the element and its chapter points the text to the group.
    EXPECT_EQ(U(p->GetElementText(7, u"Rand")), "Rand[Fenster/2]");
    // Nothing above: an empty text, which decodes to number 0.
    p->ResetArr(false);
    p->AddStdLabel(u"allein", eRechtsCtrlEinstellungenMitte);
    EXPECT_TRUE(p->GetElementText(1, u"x").empty());
    TZuletztBesuchtRec leer;
    // A number other than 0, so that the result shows it was really written and not just left at
    // its default.
    leer.grknr = 9;
    p->GetElementPfad(u"", leer);
    EXPECT_EQ(leer.grknr, 0);
}

TEST_F(RechtsPfadTest, SettingsIndexLines) {
    String pw = u"geheim123";
    String name = u"Anton";
    p->AddStdEdit(u"Passwort", &pw, kLeer, false, false, false, eRechtsCtrlEinstellungenMitte, true);
    p->AddStdEdit(u"Name", &name, kLeer, false, false, false, eRechtsCtrlEinstellungenMitte);
    // A text of two letters is left out of the index; the check for ";AB" below relies on that.
    p->AddStdLabel(u"ab", eRechtsCtrlEinstellungenMitte);
    // The semicolon separates the fields of an index line, so a text containing it would shift
    // them and is left out.
    p->AddStdLabel(u"a;b;c", eRechtsCtrlEinstellungenMitte);
    // The choices are indexed one by one. "zw;ei" is dropped for its semicolon while its two
    // neighbours stay.
    p->AddStdComboauswahl(u"Liste", u"\"eins\",\"zw;ei\",\"drei\"", nullptr, kLeer, eRechtsCtrlEinstellungenMitte);
    p->AddStdLabel(u"mit \"Zitat\"", eRechtsCtrlEinstellungenMitte);
    // The heading of the recently visited list must not appear as a setting of its own.
    p->AddStdLabel(Uebersetze(u"Meine letzten Einstellungen"), eRechtsCtrlEinstellungenMitte);
    p->AddStdListBox(u"", &p->szuletztbesucht, kLeer, 1, eRechtsCtrlEinstellungenMitte);
    p->AufbauTsElemente();
    TStringList ts;
    p->GetTsElemente(ts);
    std::string alles;
    // Joined with a line break after each entry, so a search text ending in \n also proves that
    // the entry ends there.
    for (Integer i = 0; i < ts.Count(); ++i) alles += U(ts[i]) + "\n";
    // Group heads and chapters are indexed, their buttons and group ends are not.
    EXPECT_NE(alles.find("10;allgemeine Einstellungen für QSO-Listen;2;Fenster;0;;2;FENSTER\n"), std::string::npos);
    EXPECT_EQ(alles.find(";1;FENSTER"), std::string::npos);
    // After the area number and caption come the number and caption of the group, then those of
    // the chapter, then the element's own number and its text in capitals. For the chapter itself,
    // chapter and element number are both 3.
    EXPECT_NE(alles.find(";2;Fenster;3;Anzeigen;3;ANZEIGEN\n"), std::string::npos);
    EXPECT_EQ(alles.find(";4;ANZEIGEN"), std::string::npos);
    EXPECT_NE(alles.find("FARBE:\n"), std::string::npos);
    // A plain edit is found by its current value as well as by its caption.
    EXPECT_NE(alles.find("ANTON\n"), std::string::npos);
    EXPECT_EQ(alles.find("GEHEIM"), std::string::npos);  // a masked value is never indexed
    EXPECT_NE(alles.find("PASSWORT\n"), std::string::npos);
    EXPECT_EQ(alles.find(";AB\n"), std::string::npos);
    EXPECT_EQ(alles.find("A;B;C"), std::string::npos);
    EXPECT_NE(alles.find(";EINS\n"), std::string::npos);
    EXPECT_NE(alles.find(";DREI\n"), std::string::npos);
    EXPECT_EQ(alles.find("ZW;EI"), std::string::npos);
    // The quotation marks are taken out of the text before it is stored.
    EXPECT_NE(alles.find(";MIT ZITAT\n"), std::string::npos);
    EXPECT_EQ(alles.find("MEINE LETZTEN"), std::string::npos);
    // Each line has eight fields.
    for (Integer i = 0; i < ts.Count(); ++i) EXPECT_EQ(std::count(ts[i].begin(), ts[i].end(), u';'), 7) << U(ts[i]);
    // The area caption of area 15 (as the program writes it), and 0 and 3 give "allgemein".
    NeuesPanel(eHauptModul_Diplom);
    p->AddStdLabel(u"Diplom", eRechtsCtrlEinstellungenMitte);
    p->AufbauTsElemente();
    TStringList d;
    p->GetTsElemente(d);
    p->GetTsElemente(d);
    // One label gives one line, and the list was filled twice: GetTsElemente appends and does not
    // clear what the caller passes in.
    ASSERT_EQ(d.Count(), 2);
    // Without a group or chapter their numbers are 0 and their captions empty, but the separators
    // stay, so the line still has its eight fields.
    EXPECT_EQ(U(d[0]), "15;Diplomauswertugen;0;;0;;1;DIPLOM");
    NeuesPanel(eHauptModul_Baken);
    TStringList nichts;
    p->GetTsElemente(nichts);
    // A new panel has no index until AufbauTsElemente has run, so the list stays empty.
    EXPECT_EQ(nichts.Count(), 0);
    p->AddStdLabel(u"Bake", eRechtsCtrlEinstellungenMitte);
    p->AufbauTsElemente();
    p->GetTsElemente(nichts);
    EXPECT_EQ(U(nichts[0]), "3;allgemein;0;;0;;1;BAKE");
}

}  // namespace

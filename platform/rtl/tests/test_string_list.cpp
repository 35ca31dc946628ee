/*
 * Checks TStringList as text container, sorted index, name=value table and file format. Tests
 * mostly fill a list, change one setting and compare the lines through items(), or the raw bytes
 * through readFile(). Settings matter in order: sorting, case sensitivity and delimiters act on
 * what is added, parsed or written afterwards, and turning on sorting or changing case sensitivity
 * also reorders lines already there. The file tests use a TempDir, which is emptied when the test
 * ends.
 */
#include "platform/rtl/classes.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace {

std::vector<String> items(const TStrings& l) { return l.ToStringArray(); }

void fill(TStrings& l, std::initializer_list<String> init) {
    for (const auto& s : init) l.Add(s);
}

std::string readFile(const std::filesystem::path& p) {
    // Binary mode, so that line breaks and a BOM are compared as they stand on disk.
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        char tmpl[] = "/tmp/kv_rtl_XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    String file(const char* name) const { return Utf8ToString((path / name).string()); }
};

}  // namespace

TEST(StringListCommaText, ItemsToText) {
    // An item is quoted if it holds a blank, a comma, a double quote or a tab, and quotes inside
    // are doubled. A single empty item needs its quotes, because an empty text already means an
    // empty list; beside another item the comma is enough.
    struct Case { std::vector<String> in; String out; } cases[] = {
        {{}, u""},
        {{u""}, u"\"\""},
        {{u"a", u"b"}, u"a,b"},
        {{u"a b"}, u"\"a b\""},
        {{u"a,b"}, u"\"a,b\""},
        {{u"a\"b"}, u"\"a\"\"b\""},
        {{u"", u"x"}, u",x"},
        {{u"x", u""}, u"x,"},
        {{u"\t"}, u"\"\t\""},
        {{u"Straße", u"'q'"}, u"Straße,'q'"},
    };
    for (const auto& c : cases) {
        TStringList l;
        l.AddStrings(c.in);
        EXPECT_EQ(l.CommaText(), c.out) << StringToUtf8(c.out);
    }
}

TEST(StringListCommaText, TextToItems) {
    // Each comma separates, so "a," has an empty second item, while a run of blanks, tabs and line
    // breaks counts as one separator and vanishes next to a comma. The NUL case passes its length,
    // as the literal would otherwise be cut before the code under test sees it.
    struct Case { String in; std::vector<String> out; } cases[] = {
        {u"", {}},
        {u"a,b", {u"a", u"b"}},
        {u"a b", {u"a", u"b"}},              // blanks separate outside quotes
        {u"  a , b  ", {u"a", u"b"}},
        {u"\"a b\",c", {u"a b", u"c"}},
        {u"\"a\"\"b\"", {u"a\"b"}},
        {u"a,,b", {u"a", u"", u"b"}},
        {u"a,", {u"a", u""}},
        {u",", {u"", u""}},
        {u"\"\"", {u""}},
        {u"\"abc", {u"abc"}},                 // unterminated quote runs to the end
        {u"\"a\"b", {u"a", u"b"}},
        {u"a\"b\"", {u"a\"b\""}},             // quotes count only at the start of an item
        {u"x\ty\r\nz", {u"x", u"y", u"z"}},
        {String(u"a,b\0c", 5), {u"a", u"b"}},  // the text ends at a NUL
    };
    for (const auto& c : cases) {
        TStringList l;
        l.SetCommaText(c.in);
        EXPECT_EQ(items(l), c.out) << StringToUtf8(c.in);
    }
}

TEST(StringListCommaText, RoundTripKeepsAwkwardItems) {
    // Each item breaks a naive join: empty ones, blanks at the edges, a lone quote, a comma,
    // quotes already doubled and a letter outside ASCII.
    const std::vector<String> awkward = {u"", u" lead", u"trail ", u"\"", u"a,b", u"x\"\"y", u"ü", u"", u"end"};
    TStringList a;
    a.AddStrings(awkward);
    TStringList b;
    b.SetCommaText(a.CommaText());
    EXPECT_EQ(items(b), awkward);
}

TEST(StringListDelimitedText, DelimiterQuoteAndStrict) {
    TStringList l;
    l.SetDelimiter(u';');
    l.SetQuoteChar(u'\'');
    // Without the strict setting a blank separates as well as the semicolon, so "a b" makes two
    // items. The quotes keep "c;d" together, and the doubled quote in 'it''s' stands for one.
    l.SetDelimitedText(u"a b;'c;d';'it''s'");
    EXPECT_EQ(items(l), (std::vector<String>{u"a", u"b", u"c;d", u"it's"}));

    // Now the semicolon alone separates: blanks belong to the items, and the last semicolon opens
    // an empty third item.
    l.SetStrictDelimiter(true);
    l.SetDelimitedText(u" a b ;c;");
    EXPECT_EQ(items(l), (std::vector<String>{u" a b ", u"c", u""}));
    EXPECT_EQ(l.DelimitedText(), u" a b ;c;");
    l.Clear();
    l.AddStrings(std::vector<String>{u"x;y", u"q'r", u"s t"});
    // In strict mode the blank in "s t" needs no quotes, only the delimiter and the quote
    // character do.
    EXPECT_EQ(l.DelimitedText(), u"'x;y';'q''r';s t");
    // CommaText ignores the list's own delimiter settings
    EXPECT_EQ(l.CommaText(), u"x;y,q'r,\"s t\"");
}

TEST(StringListSorted, FindAnswersInsertionIndex) {
    TStringList l;
    l.SetCaseSensitive(true);
    l.SetSorted(true);
    for (const char16_t* s : {u"m", u"c", u"x", u"a"}) l.Add(s);
    EXPECT_EQ(items(l), (std::vector<String>{u"a", u"c", u"m", u"x"}));
    // For a missing string the index is where it would have to go: "n" belongs between m at 2 and
    // x at 3, so 3, and "z" goes to the end at 4, the count.
    struct Case { String s; bool found; Integer index; } cases[] = {
        {u"a", true, 0}, {u"x", true, 3}, {u"0", false, 0}, {u"b", false, 1}, {u"n", false, 3}, {u"z", false, 4},
    };
    for (const auto& c : cases) {
        // A value that Find can't return, to show that it sets the index also when nothing is
        // found.
        Integer i = -7;
        EXPECT_EQ(l.Find(c.s, i), c.found) << StringToUtf8(c.s);
        EXPECT_EQ(i, c.index) << StringToUtf8(c.s);
    }
    TStringList empty;
    Integer i = -1;
    EXPECT_FALSE(empty.Find(u"a", i));
    EXPECT_EQ(i, 0);
}

TEST(StringListSorted, DuplicatesModes) {
    TStringList ign;
    ign.SetSorted(true);  // dupIgnore is the default
    EXPECT_EQ(ign.Add(u"b"), 0);
    EXPECT_EQ(ign.Add(u"a"), 0);
    // "B" equals "b", which moved to index 1 when "a" came in before it.
    EXPECT_EQ(ign.Add(u"B"), 1);  // case-insensitive by default: the existing index comes back
    EXPECT_EQ(ign.Count(), 2);

    TStringList err(dupError, true, true);
    err.Add(u"a");
    EXPECT_THROW(err.Add(u"a"), EStringListError);
    // The third argument makes the list case-sensitive, so "A" is no duplicate of "a".
    EXPECT_NO_THROW(err.Add(u"A"));
    EXPECT_EQ(err.Count(), 2);

    TStringList acc(dupAccept, true, true);
    TObject first, second;
    acc.AddObject(u"k", &first);
    acc.Add(u"z");
    // The new line takes index 0 and pushes the first "k" to 1, so among equal lines the one added
    // last comes first. The objects tell the two apart.
    EXPECT_EQ(acc.AddObject(u"k", &second), 0);  // goes before the equal line
    Integer i = -1;
    ASSERT_TRUE(acc.Find(u"k", i));
    EXPECT_EQ(i, 0);
    EXPECT_EQ(acc.Objects(0), &second);
    EXPECT_EQ(acc.Objects(1), &first);

    // duplicates matter only on sorted lists
    TStringList plain(dupError, false, false);
    plain.Add(u"a");
    EXPECT_NO_THROW(plain.Add(u"a"));
}

TEST(StringListSorted, SortedListRefusesPositionedChangesAndResortsOnCaseChange) {
    TStringList l;
    l.SetSorted(true);
    l.Add(u"b");
    // Index 0 would even be the right place for "a"; a sorted list refuses the call whatever the
    // position.
    EXPECT_THROW(l.Insert(0, u"a"), EListError);
    EXPECT_THROW(l.Put(0, u"a"), EListError);
    // Exchanging or moving a line with itself changes nothing and is refused all the same.
    EXPECT_THROW(l.Exchange(0, 0), EListError);
    EXPECT_THROW(l.Move(0, 0), EListError);
    EXPECT_EQ(l.Count(), 1);

    TStringList u;
    u.AddStrings(std::vector<String>{u"b", u"B", u"a", u"C"});
    u.SetSorted(true);
    EXPECT_EQ(u.IndexOf(u"A"), 0);
    // Ignoring case the order is a, then b and B in either order, then C, which puts C at 3.
    EXPECT_EQ(u.IndexOf(u"c"), 3);
    u.SetCaseSensitive(true);  // sorted again by the case-sensitive comparison
    // Strictly less, because the four lines all differ once case counts.
    for (Integer i = 1; i < u.Count(); ++i) EXPECT_LT(u.CompareStrings(u[i - 1], u[i]), 0);
    EXPECT_EQ(u.IndexOf(u"A"), -1);
    EXPECT_GE(u.IndexOf(u"B"), 0);
}

TEST(StringListSorted, DictionaryShapeBisectionOverManyLines) {
    TStringList l(dupAccept, true, true);
    l.BeginUpdate();
    // 7 and 1000 have no common factor, so i * 7 % 1000 takes each number from 0 to 999 once, in
    // scattered order: 993, 986, 979 and so on.
    for (int i = 999; i >= 0; --i) l.Add(u"k" + IntToStr(i * 7 % 1000) + u"---;---v");
    l.Add(u"k5---;---v");  // a duplicate line
    l.EndUpdate();
    ASSERT_EQ(l.Count(), 1001);
    // Less or equal, as the duplicate line compares equal to its neighbour.
    for (Integer i = 1; i < l.Count(); ++i) EXPECT_LE(l.CompareStrings(l[i - 1], l[i]), 0);
    Integer p = -1;
    EXPECT_TRUE(l.Find(u"k5---;---v", p));
    EXPECT_EQ(l[p], u"k5---;---v");
    EXPECT_EQ(l[p + 1], u"k5---;---v");
    // Find must answer with the first of the equal lines, so the line before it, if there is one,
    // has to differ.
    EXPECT_TRUE(p == 0 || l[p - 1] != u"k5---;---v");
}

TEST(StringList, IndexRangeErrorsAndDeleteInsert) {
    TStringList l; fill(l, {u"a", u"b", u"c"});
    l.Delete(1);
    l.Insert(0, u"z");
    // Index 3 equals the count at this point, which is allowed and appends.
    l.Insert(3, u"end");
    EXPECT_EQ(items(l), (std::vector<String>{u"z", u"a", u"c", u"end"}));
    EXPECT_THROW(l.Get(4), EListError);
    EXPECT_THROW(l.Delete(-1), EListError);
    // With four lines the highest index for Insert is 4.
    EXPECT_THROW(l.Insert(6, u"x"), EListError);
    try {
        l.Get(9);
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), u"List index out of bounds (9)");
    }
    // The index is the place after the move: z leaves 0, the others close up, and z ends at 3.
    l.Move(0, 3);
    EXPECT_EQ(items(l), (std::vector<String>{u"a", u"c", u"end", u"z"}));
    l.Exchange(0, 3);
    EXPECT_EQ(l[0], u"z");
    EXPECT_EQ(l.IndexOf(u"END"), 2);  // case-insensitive by default
    l.SetCaseSensitive(true);
    EXPECT_EQ(l.IndexOf(u"END"), -1);
}

TEST(StringList, NamesAndValues) {
    TStringList l; fill(l, {u"Call=DL1ABC", u"band=20m", u"plain", u"x=a=b"});
    EXPECT_EQ(l.Names(0), u"Call");
    // A line without a separator has neither name nor value, though it stays in the list.
    EXPECT_EQ(l.Names(2), u"");
    EXPECT_EQ(l.Values(u"CALL"), u"DL1ABC");
    // The first separator splits the line; later ones belong to the value.
    EXPECT_EQ(l.Values(u"x"), u"a=b");
    EXPECT_EQ(l.Values(u"plain"), u"");
    EXPECT_EQ(l.ValueFromIndex(2), u"");
    EXPECT_EQ(l.ValueFromIndex(3), u"a=b");
    EXPECT_EQ(l.IndexOfName(u"band"), 1);

    l.SetValue(u"band", u"40m");
    EXPECT_EQ(l[1], u"band=40m");
    // A name not yet present is appended as a new line.
    l.SetValue(u"mode", u"CW");
    EXPECT_EQ(l[4], u"mode=CW");
    // An empty value deletes the line, which leaves four lines and moves band to index 0.
    l.SetValue(u"Call", u"");
    EXPECT_EQ(l.IndexOfName(u"Call"), -1);
    EXPECT_EQ(l.Count(), 4);
    l.SetValueFromIndex(0, u"80m");
    EXPECT_EQ(l[0], u"band=80m");

    // a sorted list takes new names in order and refuses to change a line in place, losing nothing
    TStringList sorted;
    sorted.SetSorted(true);
    sorted.SetValue(u"b", u"2");
    sorted.SetValue(u"a", u"1");
    EXPECT_EQ(items(sorted), (std::vector<String>{u"a=1", u"b=2"}));
    // Changing the value would mean rewriting a line in place, which sorted lists refuse.
    EXPECT_THROW(sorted.SetValue(u"a", u"9"), EListError);
    EXPECT_EQ(items(sorted), (std::vector<String>{u"a=1", u"b=2"}));

    l.SetNameValueSeparator(u':');
    l.Add(u"k:v");
    EXPECT_EQ(l.Values(u"k"), u"v");
}

TEST(StringList, TextSplitsEveryLineBreakAndJoinsWithCrLf) {
    // CR LF counts as one break, but LF CR as two, hence the empty second line. A break at the
    // very end closes the last line and adds no further one.
    struct Case { String in; std::vector<String> out; } cases[] = {
        {u"", {}},
        {u"a", {u"a"}},
        {u"a\r\nb\r\n", {u"a", u"b"}},
        {u"a\nb\rc\r\n\r\nd", {u"a", u"b", u"c", u"", u"d"}},
        {u"\r\n", {u""}},
        {u"a\n\r", {u"a", u""}},
    };
    for (const auto& c : cases) {
        TStringList l;
        l.SetText(c.in);
        EXPECT_EQ(items(l), c.out) << StringToUtf8(c.in);
    }
    TStringList j;
    fill(j, {u"a", u"", u"b"});
    // The last line gets its CR LF too, so loading this text again gives the same three lines.
    EXPECT_EQ(j.Text(), u"a\r\n\r\nb\r\n");
}

TEST(StringList, OnChangeFiresOncePerUpdateBlock) {
    TStringList l;
    int changes = 0, changing = 0;
    l.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &l);
        ++changes;
    };
    l.OnChanging = [&](TObject*) { ++changing; };
    l.Add(u"a");
    EXPECT_EQ(changes, 1);
    l.BeginUpdate();
    l.Add(u"b");
    l.Add(u"c");
    l.BeginUpdate();
    l.Delete(0);
    // Ends only the inner block; the notification waits for the outermost EndUpdate.
    l.EndUpdate();
    EXPECT_EQ(changes, 1);
    l.EndUpdate();
    EXPECT_EQ(changes, 2);
    // One for the first Add and one for the outer BeginUpdate; the nested one adds none.
    EXPECT_EQ(changing, 2);
    l.SetCommaText(u"x,y,z");
    // Replacing the lines by three new ones counts as one change.
    EXPECT_EQ(changes, 3);
}

TEST(StringList, CustomSortAssignAndOwnedObjects) {
    TStringList l; fill(l, {u"10", u"9", u"100"});
    // The callback gets two indexes, not strings, and reads the lines from the list itself.
    // Comparing numbers puts 9 before 10, where text order would put it last.
    l.CustomSort([](TStringList* list, Integer a, Integer b) {
        return StrToInt((*list)[a]) - StrToInt((*list)[b]);
    });
    EXPECT_EQ(items(l), (std::vector<String>{u"9", u"10", u"100"}));

    TStringList src(dupAccept, true, true);
    src.AddStrings(std::vector<String>{u"b", u"a", u"a"});
    TStringList dst;
    dst.Add(u"old");
    dst.Assign(&src);
    // Assign drops "old" and takes over the order and settings of the source, with both lines "a"
    // kept.
    EXPECT_EQ(items(dst), (std::vector<String>{u"a", u"a", u"b"}));
    EXPECT_TRUE(dst.Sorted());
    EXPECT_EQ(dst.Duplicates(), dupAccept);
    EXPECT_THROW(dst.Assign(static_cast<const TPersistent*>(nullptr)), EConvertError);

    struct Tracked : TObject {
        int* count;
        explicit Tracked(int* c) : count(c) {}
        ~Tracked() override { ++*count; }
    };
    int freed = 0;
    {
        // This constructor argument makes the list own its objects. Delete frees the first,
        // PutObject frees the one it replaces, and the destructor frees the remaining two, four in
        // all.
        TStringList owner(true);
        owner.AddObject(u"a", new Tracked(&freed));
        owner.AddObject(u"b", new Tracked(&freed));
        owner.AddObject(u"c", new Tracked(&freed));
        owner.Delete(0);
        EXPECT_EQ(freed, 1);
        owner.PutObject(0, new Tracked(&freed));
        EXPECT_EQ(freed, 2);
    }
    EXPECT_EQ(freed, 4);
    int n = 0;
    for (const String& s : l) n += Length(s);
    EXPECT_EQ(n, 6);
}

TEST(StringListFiles, RoundTripIn1252AndUtf8) {
    TempDir dir;
    TStringList l; fill(l, {u"Straße €", u"", u"Ärger; \"x\""});

    const String ansiFile = dir.file("ansi.txt");
    l.SaveToFile(ansiFile);
    // The literal is split after \xDF because the following e would be read as another hex digit.
    EXPECT_EQ(readFile(dir.path / "ansi.txt"), "Stra\xDF" "e \x80\r\n\r\n\xC4rger; \"x\"\r\n");
    TStringList back;
    back.LoadFromFile(ansiFile);
    EXPECT_EQ(items(back), items(l));
    EXPECT_EQ(back.Encoding(), TEncoding::Default);

    const String utfFile = dir.file("utf8.txt");
    l.SaveToFile(utfFile, TEncoding::UTF8);
    const std::string raw = readFile(dir.path / "utf8.txt");
    EXPECT_EQ(raw.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(raw.substr(3), StringToUtf8(l.Text()));
    TStringList fromUtf;
    fromUtf.LoadFromFile(utfFile);  // the BOM picks UTF-8
    EXPECT_EQ(items(fromUtf), items(l));
    EXPECT_EQ(fromUtf.Encoding(), TEncoding::UTF8);
    fromUtf.Add(u"ñ");
    fromUtf.SaveToFile(utfFile);  // keeps the encoding it was loaded with
    EXPECT_EQ(readFile(dir.path / "utf8.txt").substr(0, 3), "\xEF\xBB\xBF");

    // UTF-8 without BOM needs the explicit choice; UTF-16 is found by its BOM
    std::ofstream(dir.path / "nobom.txt", std::ios::binary) << "gr\xC3\xBC\xC3\x9F" "e\nzwei";
    TStringList nb;
    nb.LoadFromFile(dir.file("nobom.txt"), TEncoding::UTF8);
    EXPECT_EQ(items(nb), (std::vector<String>{u"grüße", u"zwei"}));
    // UTF-16 is written with a BOM, which is how the load below recognises it without being told.
    nb.SaveToFile(dir.file("u16.txt"), TEncoding::Unicode);
    TStringList u16;
    u16.LoadFromFile(dir.file("u16.txt"));
    EXPECT_EQ(items(u16), items(nb));
}

// The 8-bit file holds each line as the code-page conversion gives it, also characters the code
// page lacks, surrogate pairs, a lone surrogate, a line longer than any buffer and plain text with
// a character beyond ASCII at every place, over more bytes than the save writes at once; the
// stream gets the same bytes.
TEST(StringListFiles, The8BitFileHoldsEachLineAsTheCodePageConversionGivesIt) {
    TempDir dir;
    String lang;
    // 70000 letters and one ü at the end, so a conversion working in pieces meets its only special
    // character in the last one.
    for (int i = 0; i < 70000; ++i) lang += Char(u'a' + i % 26);
    lang += u"\u00FC";
    TStringList l;
    fill(l, {u"O\u0142eg \u20AC\u00D8", u"", u"x\U0001F600y", String(u"a") + Char(0xD800) + u"b", lang, u"<EOR>"});
    // These lines have 700 to 708 characters and together make over 2 MB. The special character
    // wanders through the first 13 places and is ł, which the code page lacks, or ü, which it has.
    for (int k = 0; k < 3000; ++k) {
        String z(size_t(700 + k % 9), u'A' + Char(k % 26));
        z[size_t(k % 13)] = k % 2 ? u'\u00FC' : u'\u0142';
        z.back() = u'\u20AC';
        l.Add(z);
    }
    std::string erwartet;
    // Converting line by line gives the reference that both the file and the stream must match.
    for (const String& z : l) erwartet += StringToAnsi(z) + "\r\n";
    for (TEncoding e : {TEncoding::ANSI, TEncoding::Default}) {
        l.SaveToFile(dir.file("ansi.txt"), e);
        EXPECT_EQ(readFile(dir.path / "ansi.txt"), erwartet) << int(e);
        TBytesStream b;
        l.SaveToStream(b, e);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.Bytes().data()), size_t(b.Size())), erwartet) << int(e);
    }
    // Compares with fixed bytes as well, since the reference comes from StringToAnsi itself: seven
    // characters with ł as "?", their CR LF, and the CR LF of the empty line make 11.
    EXPECT_EQ(erwartet.substr(0, 11), "O?eg \x80\xD8\r\n\r\n");
}

TEST(StringListFiles, MissingFileAndUnwritablePlaceRaiseAndKeepTheList) {
    TempDir dir;
    TStringList l; fill(l, {u"keep"});
    try {
        l.LoadFromFile(dir.file("missing.txt"));
        FAIL() << "no exception";
    } catch (const EFOpenError& e) {
        EXPECT_NE(e.Message().find(u"missing.txt"), String::npos);
    }
    // The failed load must not have cleared the list beforehand.
    EXPECT_EQ(items(l), (std::vector<String>{u"keep"}));
    EXPECT_THROW(l.SaveToFile(dir.file("no/such/folder.txt")), EFCreateError);
    EXPECT_THROW(l.LoadFromFile(Utf8ToString(dir.path.string())), EFOpenError);  // a folder

    // saving replaces the file whole and keeps its mode; a read-only file stays as it is
    const auto ro = dir.path / "ro.txt";
    std::ofstream(ro) << "old\r\n";
    std::filesystem::permissions(ro, std::filesystem::perms::owner_read);
    // Root may write despite the missing permission, so the refusal can't be tested then.
    if (::access(ro.c_str(), W_OK) != 0) {  // not when the tests run as root
        EXPECT_THROW(l.SaveToFile(Utf8ToString(ro.string())), EFCreateError);
        EXPECT_EQ(readFile(ro), "old\r\n");
    }
    const auto rw = dir.path / "rw.txt";
    std::ofstream(rw) << "old\r\n";
    std::filesystem::permissions(rw, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
    l.SaveToFile(Utf8ToString(rw.string()));
    EXPECT_EQ(readFile(rw), "keep\r\n");
    // The mode is 0640, unlike the one a newly created file would usually get; the mask leaves
    // only the nine permission bits.
    EXPECT_EQ(std::filesystem::status(rw).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
    // The two entries are ro.txt and rw.txt, so the failed saves left nothing either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 2);  // no temporary left behind
}

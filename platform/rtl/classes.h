// The runtime's class library basics: the root object, persistent objects, string lists and
// components with owners.
#pragma once

#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/rtl/types.h"

#include <functional>
#include <string_view>
#include <vector>

// Root of the class hierarchy: virtual destruction and the class name.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    // The class name without namespaces, e.g. u"TStringList".
    String ClassName() const;
    // Deletes the object (the runtime's Free); never call it on an object that is not on the heap.
    void Free() { delete this; }
};

// Frees the object and clears the pointer (the pointer is cleared first).
template <class T>
void FreeAndNil(T*& p) {
    T* q = p;
    p = nullptr;
    delete q;
}

using TNotifyEvent = std::function<void(TObject* Sender)>;

class EListError : public Exception {
public:
    using Exception::Exception;
};
class EStringListError : public EListError {
public:
    using EListError::EListError;
};
class EComponentError : public Exception {
public:
    using Exception::Exception;
};

// An object that can copy its contents from another one.
class TPersistent : public TObject {
public:
    // Copies the contents of source; the default asks source->AssignTo and raises EConvertError
    // "Cannot assign a <source class> to a <own class>" when neither side knows how.
    virtual void Assign(const TPersistent* source);

protected:
    virtual void AssignTo(TPersistent* dest) const;
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStrings;
class TStringList;
class TStream;

// Abstract list of texts with an object beside each. Positions are 0-based.
class TStrings : public TPersistent {
public:
    TStrings() = default;

    // --- storage (implemented by the concrete lists)
    virtual Integer Count() const = 0;
    virtual String Get(Integer index) const = 0;
    virtual void Put(Integer index, const String& s);
    virtual TObject* GetObject(Integer index) const;
    virtual void PutObject(Integer index, TObject* obj);
    virtual void Insert(Integer index, const String& s) = 0;
    virtual void InsertObject(Integer index, const String& s, TObject* obj);
    virtual void Delete(Integer index) = 0;
    virtual void Clear() = 0;
    virtual void Exchange(Integer index1, Integer index2);
    virtual void Move(Integer curIndex, Integer newIndex);

    String operator[](Integer index) const { return Get(index); }
    String Strings(Integer index) const { return Get(index); }
    TObject* Objects(Integer index) const { return GetObject(index); }
    void SetObjects(Integer index, TObject* obj) { PutObject(index, obj); }

    // Adds at the end (sorted lists: at the sorted place) and answers the position.
    virtual Integer Add(const String& s);
    virtual Integer AddObject(const String& s, TObject* obj);
    // Adds "name<sep>value".
    Integer AddPair(const String& name, const String& value);
    void AddStrings(const TStrings& strings);
    void AddStrings(const std::vector<String>& strings);
    void Append(const String& s) { Add(s); }

    // Position of the text (compared as the list compares, see CompareStrings), or -1.
    virtual Integer IndexOf(StringView s) const;
    Integer IndexOfObject(const TObject* obj) const;
    Integer IndexOfName(StringView name) const;

    // --- name/value lines "name<sep>value"
    // The part before the first separator, or empty when the line has none.
    String Names(Integer index) const;
    // The value of the first line whose name is name, or empty.
    String Values(StringView name) const;
    // Sets the value of name: adds "name<sep>value" when the name is missing; an empty value
    // deletes the line.
    void SetValue(const String& name, const String& value);
    // The part after the first separator, or empty when the line has none.
    String ValueFromIndex(Integer index) const;
    void SetValueFromIndex(Integer index, const String& value);
    Char NameValueSeparator() const { return nameValueSeparator_; }
    void SetNameValueSeparator(Char c) { nameValueSeparator_ = c; }

    // --- whole-list texts
    // Every line followed by CR LF.
    String Text() const;
    // Replaces the lines with the lines of text, split at CR LF, LF or CR; a line break at the end
    // adds no empty line.
    void SetText(StringView text);
    // Items joined by commas; items with blanks, control characters, commas or double quotes are
    // enclosed in double quotes (inner quotes doubled). A list of one empty item gives "\"\"".
    String CommaText() const;
    // Replaces the items with those of the comma text: separated by commas and, outside quotes,
    // by blanks and control characters; "" inside quotes stands for one quote.
    void SetCommaText(StringView text);
    // As CommaText with Delimiter and QuoteChar; with StrictDelimiter only the delimiter
    // separates and quoting is needed only for the delimiter and the quote character.
    String DelimitedText() const;
    void SetDelimitedText(StringView text);
    Char Delimiter() const { return delimiter_; }
    void SetDelimiter(Char c) { delimiter_ = c; }
    Char QuoteChar() const { return quoteChar_; }
    void SetQuoteChar(Char c) { quoteChar_ = c; }
    bool StrictDelimiter() const { return strictDelimiter_; }
    void SetStrictDelimiter(bool v) { strictDelimiter_ = v; }

    std::vector<String> ToStringArray() const;

    // --- files and streams
    // Loads the lines: a byte-order mark picks UTF-8 or UTF-16, otherwise the given encoding is
    // used (Default: Windows-1252). Raises EFOpenError when the file cannot be opened.
    void LoadFromFile(const String& fileName, TEncoding encoding = TEncoding::Default);
    void LoadFromStream(TStream& stream, TEncoding encoding = TEncoding::Default);
    // Writes every line followed by CR LF in the encoding (preamble first when WriteBOM and the
    // encoding has one). Without an encoding, the one the list was loaded with (or Default).
    // The file is replaced only when it was written whole. Raises EFCreateError/EWriteError.
    void SaveToFile(const String& fileName) const;
    void SaveToFile(const String& fileName, TEncoding encoding) const;
    void SaveToStream(TStream& stream) const;
    void SaveToStream(TStream& stream, TEncoding encoding) const;
    TEncoding Encoding() const { return encoding_; }
    bool WriteBOM() const { return writeBOM_; }
    void SetWriteBOM(bool v) { writeBOM_ = v; }

    // --- change notification
    void BeginUpdate();
    void EndUpdate();
    Integer UpdateCount() const { return updateCount_; }

    void Assign(const TPersistent* source) override;
    bool Equals(const TStrings& other) const;

    // Compares two texts as the list does: <0, 0, >0. TStrings ignores case (locale-aware).
    virtual int CompareStrings(StringView a, StringView b) const;

protected:
    // Called with true by the first BeginUpdate and with false by the last EndUpdate.
    virtual void SetUpdateState(bool updating) { (void)updating; }
    [[noreturn]] static void Error(const String& msg, Integer data);
    void CheckIndex(Integer index, Integer limit) const;
    // Copies delimiter, quote character, name/value separator and StrictDelimiter.
    void AssignSettings(const TStrings& src);

private:
    Char delimiter_ = u',';
    Char quoteChar_ = u'"';
    Char nameValueSeparator_ = u'=';
    bool strictDelimiter_ = false;
    bool writeBOM_ = true;
    TEncoding encoding_ = TEncoding::Default;
    Integer updateCount_ = 0;
};

class TStringList;
struct TStringListItem {
    String s;
    TObject* obj = nullptr;
};
using TStringListSortCompare = std::function<int(TStringList* list, Integer index1, Integer index2)>;

// The list of texts. Sorted lists keep their order on every Add (duplicates as Duplicates says);
// Find is a bisection that answers the insertion position on a miss.
class TStringList : public TStrings {
public:
    TStringList() = default;
    explicit TStringList(bool ownsObjects) : ownsObjects_(ownsObjects) {}
    TStringList(TDuplicates dups, bool sorted, bool caseSensitive)
        : duplicates_(dups), sorted_(sorted), caseSensitive_(caseSensitive) {}
    ~TStringList() override;

    Integer Count() const override { return static_cast<Integer>(items_.size()); }
    String Get(Integer index) const override;
    // Direct read access (no copy).
    const String& operator[](Integer index) const;
    void Put(Integer index, const String& s) override;
    TObject* GetObject(Integer index) const override;
    void PutObject(Integer index, TObject* obj) override;
    Integer Add(const String& s) override;
    Integer AddObject(const String& s, TObject* obj) override;
    // Raises EListError on a sorted list.
    void Insert(Integer index, const String& s) override;
    void InsertObject(Integer index, const String& s, TObject* obj) override;
    void Delete(Integer index) override;
    void Clear() override;
    void Exchange(Integer index1, Integer index2) override;
    // Raises EListError on a sorted list (and changes nothing).
    void Move(Integer curIndex, Integer newIndex) override;
    Integer IndexOf(StringView s) const override;

    // Bisection over the list (meaningful on a sorted list): answers whether s is there and sets
    // index to its position (dupAccept: the first equal line) or, on a miss, to the position at
    // which s would be inserted.
    virtual bool Find(StringView s, Integer& index) const;
    virtual void Sort();
    virtual void CustomSort(const TStringListSortCompare& compare);

    bool Sorted() const { return sorted_; }
    void SetSorted(bool v);
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates d) { duplicates_ = d; }
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool v);
    bool OwnsObjects() const { return ownsObjects_; }
    void SetOwnsObjects(bool v) { ownsObjects_ = v; }
    Integer Capacity() const { return static_cast<Integer>(items_.capacity()); }
    void SetCapacity(Integer n);

    // Case-sensitive: locale-aware by case; otherwise locale-aware ignoring case.
    int CompareStrings(StringView a, StringView b) const override;

    void Assign(const TPersistent* source) override;

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

    // Range-for over the texts.
    class const_iterator {
    public:
        using value_type = String;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        const String& operator*() const { return (*it_).s; }
        const String* operator->() const { return &(*it_).s; }
        const_iterator& operator++() { ++it_; return *this; }
        const_iterator operator++(int) { auto t = *this; ++it_; return t; }
        bool operator==(const const_iterator& o) const { return it_ == o.it_; }

    private:
        friend class TStringList;
        explicit const_iterator(std::vector<TStringListItem>::const_iterator it) : it_(it) {}
        std::vector<TStringListItem>::const_iterator it_;
    };
    const_iterator begin() const;
    const_iterator end() const;

protected:
    void SetUpdateState(bool updating) override;
    virtual void Changed();
    virtual void Changing();
    void InsertItem(Integer index, const String& s, TObject* obj);

private:
    void sortBy(const std::function<bool(size_t, size_t)>& less);

    std::vector<TStringListItem> items_;
    TDuplicates duplicates_ = dupIgnore;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    bool ownsObjects_ = false;
};

enum TOperation { opInsert, opRemove };

enum TComponentStateFlag : unsigned {
    csLoading = 1u << 0,
    csReading = 1u << 1,
    csWriting = 1u << 2,
    csDestroying = 1u << 3,
    csDesigning = 1u << 4,
    csFreeNotification = 1u << 5,
};

// A component with an owner: the owner frees the components it owns when it is destroyed, and a
// component that is deleted first leaves its owner's list. Components tied by FreeNotification
// hear of each other's destruction through Notification.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* owner = nullptr);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    Integer ComponentCount() const { return static_cast<Integer>(components_.size()); }
    TComponent* Components(Integer index) const;
    Integer ComponentIndex() const;
    // The owned component with this name (ignoring case), or nullptr.
    TComponent* FindComponent(StringView name) const;

    const String& Name() const { return name_; }
    // Raises EComponentError when the name is not an identifier or another component of the
    // same owner has it (ignoring case). The empty name is always allowed.
    virtual void SetName(const String& name);
    NativeInt Tag() const { return tag_; }
    void SetTag(NativeInt t) { tag_ = t; }

    unsigned ComponentState() const { return state_; }
    bool HasState(unsigned flags) const { return (state_ & flags) == flags; }

    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    // Frees every owned component, the last first. Derived classes whose owned components refer
    // back to them call it at the start of their destructor.
    void DestroyComponents();
    // Marks the component as being destroyed (csDestroying) and tells its owned components.
    void Destroying();

    // Ties the two components: each is told by Notification(·, opRemove) when the other goes.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

protected:
    // Told when a component is inserted into or removed from this owner, or when a component tied
    // by FreeNotification goes away. The default passes it on to the owned components.
    virtual void Notification(TComponent* component, TOperation operation);
    void SetComponentState(unsigned flags, bool on) { state_ = on ? (state_ | flags) : (state_ & ~flags); }

private:
    void removeFreeNotifications();
    void removeNotification(TComponent* component);

    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;
    String name_;
    NativeInt tag_ = 0;
    unsigned state_ = 0;
};

// True when s is a valid component name: a letter or "_" first, then letters, digits or "_"
// (characters from U+0080 on count as letters).
bool IsValidIdent(StringView s);

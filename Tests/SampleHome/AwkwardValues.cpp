// SPDX-FileCopyrightText: 2026 The Roamlet authors
// SPDX-License-Identifier: MIT

#include "SampleHome/AwkwardValues.h"

#include "SampleHome/PropertyLists.h"
#include "SampleHome/SampleText.h"

#include <QDateTime>

#include <limits>

namespace roamlet::sample
{

using namespace Qt::StringLiterals;

namespace
{

/// A text literal with everything in it, NUL bytes too.
template<size_t size>
Text rawText(const char (&bytes)[size])
{
    return Text::raw(QByteArray(bytes, qsizetype(size) - 1));
}

QList<AwkwardPage> awkwardTitles()
{
    const auto titled = [number = 0](const Text &title) mutable {
        return AwkwardPage{u"https://awkward.example/title/%1"_s.arg(++number), title};
    };
    auto next = titled;
    return {
        next({}),
        next(u""_s),
        next(u" "_s),
        next(
            u"\U0001F469\u200D\U0001F469\u200D\U0001F467 family, \U0001F1E9\U0001F1EA flag, \U0001F44D\U0001F3FD"_s),
        next(u"漢字とかな、ｗｉｄｅ　ｌｅｔｔｅｒｓ, 한글"_s),
        next(u"e\u0301 composed of two, é of one; Z\u0351\u036B\u0343 stacked"_s),
        next(u"Comma with an accent,\u0301 and a quote\"\u0308"_s),
        next(u"עברית, العربية and English"_s),
        next(u"\u202Eright-to-left override\u202C \u200Fmark\u200E \u2067isolate\u2069"_s),
        next(u"\u001B[31mnot red\u001B[0m \u0007bell \u0008backspace \u007F delete \u009B31m"_s),
        next(u"line feed\nand\r\ncarriage return\tand tab\u2028and separator"_s),
        next(rawText("before\0after the NUL")),
        next(rawText("broken \xff\xfe and \xc3 and \xe2\x82 and \xed\xa0\x80 and \xc0\xaf end")),
        next(u"<b>Tags</b> & \"quotes\" 'single' <!-- comment --> ]]> &amp;"_s),
        next(u"[Markdown](https://x.test) *stars* _lines_ `ticks` \\ | # > - 1."_s),
        next(u"=1+1,\"comma; semicolon\"\tand tab"_s),
        next(u"100% _underscore_ 'OR 1=1 --"_s),
        next(
            u"\uFEFFbyte-order mark, \u00A0no-break, \u00ADsoft hyphen, \u200Bzero width, \uFFFE nonsense"_s),
        next(u"İstanbul, Straße, STRASSE, ΑΣ, ǆ ǅ Ǆ, ﬁ"_s),
        next(QString(1'000'000, u'x') % u" one megabyte"),
        next(u"word "_s.repeated(2'000))};
}

QList<AwkwardPage> awkwardAddresses()
{
    const auto at = [](const Text &url) { return AwkwardPage{url, u"Awkward address"_s}; };
    return {at(u""_s),
            at(u"HTTPS://WWW.UPPER.EXAMPLE/Path"_s),
            at(u"https://www.www.twice.example/"_s),
            at(u"https://www./"_s),
            at(u"https://trailing-dot.example./"_s),
            at(u"https://xn--mnchen-3ya.example/stra%C3%9Fe"_s),
            at(u"https://münchen.example/straße"_s),
            at(u"https://[2001:db8::1]:8443/"_s),
            at(u"https://[2001:db8::1/"_s),
            at(u"http://192.0.2.7:8080/status"_s),
            at(u"https://user:secret@private.example:444/"_s),
            at(u"https://two@ats@broken.example/"_s),
            at(u"https://port.example:eighty/"_s),
            at(u"https://port.example:/"_s),
            at(u"https://port.example:99999/"_s),
            at(u"https://illegal host.example/"_s),
            at(u"https://illegal|host.example/"_s),
            at(u"https://under_score.example/"_s),
            at(u"https://raw.example/a|b{c}^d`e\"f<g>[h] blank\\back?q=ü|{}#fragment ^ü"_s),
            at(u"https://percent.example/%zz%00%"_s),
            at(u"//no-scheme.example/path"_s),
            at(u"no-scheme-at-all.example/path"_s),
            at(u"mailto:someone@example.org"_s),
            at(u"about:blank"_s),
            at(u"data:text/html;base64,PGI+aGVsbG88L2I+"_s),
            at(u"javascript:alert('x')"_s),
            at(u"file:///home/user/a file.html"_s),
            at(u"file://server/share/file.html"_s),
            at(u"chrome://settings/"_s),
            at(u"chrome-extension://abcdefghijklmnop/page.html"_s),
            at(u"view-source:https://example.org/"_s),
            at(u"blob:https://example.org/1-2-3"_s),
            at(u"https://long.example/" % QString(100'000, u'a')),
            at(rawText("https://nul.example/before\0after")),
            at(rawText("https://broken.example/\xff\xc3"))};
}

QByteArray favoritesFolder(const QVariant &serverID, PropertyListFormat format)
{
    return propertyList(QVariantMap{{u"CustomFavoritesFolderServerID"_s, serverID}}, format);
}

} // namespace

QList<AwkwardPage> awkwardPages()
{
    return awkwardTitles() + awkwardAddresses();
}

QList<HistoryRow> awkwardHistory(qint64 newest)
{
    QList<HistoryRow> rows;
    for (const AwkwardPage &page : awkwardPages()) {
        // All in one second, some of them in one microsecond.
        rows.append({.url = page.url,
                     .title = page.title,
                     .visitCount = 1,
                     .lastVisitTime = chromiumTime(newest) - rows.size() / 2});
    }
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    for (const qint64 time :
         {qint64(0), qint64(-1), qint64(1), lowest, highest, qint64(253'402'300'799'000'000)}) {
        rows.append({.url = u"https://awkward.example/time/%1"_s.arg(time),
                     .title = u"Visited at %1"_s.arg(time),
                     .lastVisitTime = time});
    }
    for (const qint64 count : {qint64(0), qint64(-1), lowest, highest}) {
        rows.append({.url = u"https://awkward.example/count/%1"_s.arg(count),
                     .title = u"Visited %1 times"_s.arg(count),
                     .visitCount = count,
                     .lastVisitTime = chromiumTime(newest)});
    }
    rows.append({.title = u"Without an address"_s, .lastVisitTime = chromiumTime(newest)});
    rows.append(HistoryRow{.lastVisitTime = chromiumTime(newest)});
    rows.append({.url = u"https://hidden.example/"_s,
                 .title = u"Hidden"_s,
                 .lastVisitTime = chromiumTime(newest),
                 .hidden = true});
    rows.append({.id = -7,
                 .url = u"https://awkward.example/id"_s,
                 .title = u"A negative key"_s,
                 .lastVisitTime = chromiumTime(newest)});
    return rows;
}

QList<SafariItem> awkwardSafariItems(qint64 firstID)
{
    QList<SafariItem> items;
    for (const AwkwardPage &page : awkwardPages())
        items.append({.id = firstID + items.size(), .url = page.url, .visitCount = 1});
    return items;
}

QList<SafariVisit> awkwardSafariVisits(qint64 firstID, qint64 newest)
{
    QList<SafariVisit> visits;
    for (const AwkwardPage &page : awkwardPages()) {
        const qint64 item = firstID + visits.size();
        visits.append({.itemID = item, .time = safariTime(double(newest)) + 0.25, .title = page.title});
    }
    // Before the reference date, at it, and in a year that no calendar shows; and a visit of no item at all.
    visits.append({.itemID = firstID, .time = -1e9, .title = u"Long ago"_s});
    visits.append({.itemID = firstID + 1, .time = 0, .title = u"At the beginning"_s});
    visits.append({.itemID = firstID + 2, .time = 1e15, .title = u"Far away"_s});
    visits.append({.itemID = -99, .time = 1, .title = u"Nowhere"_s});
    return visits;
}

QList<FaviconBitmap> awkwardBitmaps(qint64 firstID)
{
    const QByteArray icon = siteIcon(1, 32);
    return {
        {.iconID = firstID, .image = {}, .width = 16},
        {.iconID = firstID, .image = QByteArray(), .width = 32},
        {.iconID = firstID + 1, .image = icon.first(icon.size() / 2), .width = 32},
        {.iconID = firstID + 2, .image = QByteArray("<svg xmlns='http://www.w3.org/2000/svg'/>"), .width = 0},
        {.iconID = firstID + 3, .image = siteIcon(2, 64), .width = 64},
        {.iconID = firstID + 3, .image = siteIcon(2, 16), .width = 16},
        {.iconID = firstID + 3, .image = siteIcon(2, 48), .width = 48},
        {.iconID = firstID + 4, .image = siteIcon(3, 24), .width = -24},
        {.iconID = firstID + 5, .image = siteIcon(4, 16), .width = 1'000'000}};
}

QList<FaviconMapping> awkwardMappings(qint64 firstID)
{
    return {{.pageURL = u"https://no-bytes.example/"_s, .iconID = firstID},
            {.pageURL = u"https://half-an-icon.example/"_s, .iconID = firstID + 1},
            {.pageURL = u"https://drawing.example/"_s, .iconID = firstID + 2},
            {.pageURL = u"HTTPS://WWW.Upper.example/a"_s, .iconID = firstID + 4},
            {.pageURL = u"https://upper.example/b"_s, .iconID = firstID + 3},
            {.pageURL = u"https://wrong-width.example/"_s, .iconID = firstID + 5},
            {.pageURL = u"https://unknown-icon.example/"_s, .iconID = 1'000'000'000},
            {.pageURL = u"https://null-icon.example/"_s, .iconID = {}},
            {.pageURL = u"https://www./"_s, .iconID = firstID + 3},
            {.pageURL = u"https://[2001:db8::1]:8443/"_s, .iconID = firstID + 3},
            {.pageURL = u"about:blank"_s, .iconID = firstID + 3},
            {.pageURL = u""_s, .iconID = firstID + 3},
            {.pageURL = Text::raw("https://broken.example/\xff"), .iconID = firstID + 3}};
}

QJsonArray awkwardNodes()
{
    const QString url = u"https://awkward.example/bookmark"_s;
    const auto dated = [&](const QString &name, const QJsonValue &date) {
        QJsonObject node = bookmarkNode(u"date "_s % name, name, url, 0);
        node.insert(u"date_added"_s, date);
        return node;
    };
    const auto without = [&](const QString &key) {
        QJsonObject node = bookmarkNode(u"without "_s % key, u"Without "_s % key, url, 0);
        node.remove(key);
        return node;
    };
    const auto typed = [&](const QJsonValue &type) {
        QJsonObject node =
            folderNode(u"typed"_s, u"Unusual type"_s, {bookmarkNode(u"never"_s, u"Never shown"_s, url, 0)});
        node.insert(u"type"_s, type);
        return node;
    };
    QJsonObject oddChildren = folderNode(u"odd"_s, u"Children that are no objects"_s, {});
    oddChildren.insert(u"children"_s,
                       QJsonArray{bookmarkNode(u"never"_s, u"Never shown"_s, url, 0), u"text"_s, 7});
    QJsonObject noList = folderNode(u"no list"_s, u"Children that are no list"_s, {});
    noList.insert(u"children"_s, QJsonObject{{u"0"_s, 1}});
    QJsonObject numbers = bookmarkNode(u"x"_s, u"x"_s, url, 0);
    numbers.insert(u"id"_s, 12);
    numbers.insert(u"name"_s, 34);
    QJsonObject folderWithURL = folderNode(u"folder with url"_s, u"Folder with a URL"_s, {without(u"id"_s)});
    folderWithURL.insert(u"url"_s, url);
    return {
        dated(u"no date: 0"_s, u"0"_s),
        dated(u"no date: abc"_s, u"abc"_s),
        dated(u"no date: empty"_s, u""_s),
        dated(u"no date: blank"_s, u" 13300000000000000"_s),
        dated(u"no date: negative"_s, u"-1"_s),
        dated(u"no date: too big"_s, u"99999999999999999999"_s),
        dated(u"no date: number"_s, 13'300'000'000'000'000.0),
        dated(u"date: sign"_s, u"+13300000000000000"_s),
        dated(u"date: zeros"_s, u"0013300000000000000"_s),
        dated(u"date: one microsecond"_s, u"1"_s),
        without(u"id"_s),
        without(u"name"_s),
        without(u"type"_s),
        without(u"url"_s),
        without(u"date_added"_s),
        numbers,
        typed(u"separator"_s),
        typed(u"URL"_s),
        typed(1),
        typed(QJsonValue::Null),
        oddChildren,
        noList,
        folderWithURL,
        folderNode(u"empty"_s, u"An empty folder"_s, {}),
        folderNode(u"nameless"_s, u""_s, {bookmarkNode(u"nameless bookmark"_s, u""_s, url, 1)}),
        bookmarkNode(u"tags"_s, u"<H3>Tags</H3> & \"quotes\"\nand a line feed"_s, url % u"?a=1&b=\"2\"", 1),
        bookmarkNode(u"nul"_s, u"before"_s % QChar(u'\0') % u"after", url, 1),
        bookmarkNode(u"wide"_s, u"\U0001F469\u200D\U0001F467 漢字 \u202Eעברית\u202C \u001B[31m"_s, url, 1)};
}

QVariantList awkwardSafariEntries()
{
    const QString url = u"https://awkward.example/bookmark"_s;
    const QDateTime date = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    const auto changed = [&](const QString &title, const QString &key, const QVariant &value) {
        QVariantMap entry = safariBookmark(u"AWKWARD-" % title, title, url, date);
        if (value.isValid())
            entry.insert(key, value);
        else
            entry.remove(key);
        return entry;
    };
    const auto folder = [&](const QString &title, const QVariantList &children) {
        return safariFolder(u"AWKWARD-" % title, title, children);
    };
    QVariantMap untitledFolder = folder(u"Untitled"_s, {changed(u"In an untitled folder"_s, u"none"_s, 1)});
    untitledFolder.remove(u"Title"_s);
    QVariantMap oddChildren = folder(u"Odd children"_s, {changed(u"Never shown"_s, u"none"_s, 1), u"text"_s});
    QVariantMap noList = folder(u"Children that are no list"_s, {});
    noList.insert(u"Children"_s, u"text"_s);
    return {changed(u"Without UUID"_s, u"WebBookmarkUUID"_s, {}),
            changed(u"Without URL"_s, u"URLString"_s, {}),
            changed(u"Without URI dictionary"_s, u"URIDictionary"_s, {}),
            changed(u"Empty URI dictionary"_s, u"URIDictionary"_s, QVariantMap()),
            changed(u"Empty title"_s, u"URIDictionary"_s, QVariantMap{{u"title"_s, u""_s}}),
            changed(u"Title is a number"_s, u"URIDictionary"_s, QVariantMap{{u"title"_s, 7}}),
            changed(u"URI dictionary is text"_s, u"URIDictionary"_s, u"text"_s),
            changed(u"URL is data"_s, u"URLString"_s, QByteArray("https://awkward.example/")),
            changed(u"UUID is a number"_s, u"WebBookmarkUUID"_s, 5),
            changed(u"Date is text"_s, u"dateAdded"_s, u"2026-05-09"_s),
            changed(u"Date before 2001"_s, u"dateAdded"_s, QDateTime::fromSecsSinceEpoch(-1, Qt::UTC)),
            changed(u"Without date"_s, u"dateAdded"_s, {}),
            changed(u"Proxy"_s, u"WebBookmarkType"_s, u"WebBookmarkTypeProxy"_s),
            changed(u"Type is a number"_s, u"WebBookmarkType"_s, 1),
            changed(u"Without type"_s, u"WebBookmarkType"_s, {}),
            changed(u"Sync is text"_s, u"Sync"_s, u"text"_s),
            changed(u"Server ID is a number"_s, u"Sync"_s, QVariantMap{{u"ServerID"_s, 3}}),
            changed(u" blanks \n around "_s, u"none"_s, true),
            changed(u"\U0001F469\u200D\U0001F467 漢字 \u202Eעברית\u202C e\u0301"_s, u"none"_s, 1.5),
            untitledFolder,
            oddChildren,
            noList,
            folder(u"An empty folder"_s, {}),
            folder(u"BookmarksBar"_s, {changed(u"In a folder named like the bar"_s, u"none"_s, 1)})};
}

QJsonObject awkwardProfiles()
{
    return {{u"Profile 2"_s, QJsonObject{{u"name"_s, u"Two"_s}}},
            {u"Profile 10"_s, QJsonObject{{u"name"_s, u"Ten"_s}}},
            {u"Profile 20"_s, QJsonObject{{u"name"_s, u"Never shown by Edge"_s},
                                          {u"is_using_default_name"_s, true},
                                          {u"edge_account_type"_s, 1}}},
            {u"Profile 21"_s, QJsonObject{{u"name"_s, u"Not the default name"_s},
                                          {u"is_using_default_name"_s, 1},
                                          {u"edge_account_type"_s, true}}},
            {u"Profile 22"_s, QJsonObject{{u"name"_s, 5}}},
            {u"Profile 23"_s, QJsonObject()},
            {u"Profile 24"_s, u"no object"_s},
            {u"Profile 25"_s, QJsonObject{{u"name"_s, u""_s}}},
            {u"Profile 26"_s, QJsonObject{{u"name"_s, u"\U0001F469\u200D\U0001F467 漢字\n\u202Eעברית"_s}}},
            {u"profile 3"_s, QJsonObject{{u"name"_s, u"Lower case"_s}}},
            {u"Profile 404"_s, QJsonObject{{u"name"_s, u"Without a folder"_s}}}};
}

QList<SafariProfileRow> awkwardSafariProfiles()
{
    const auto named = [](const QString &title, std::optional<QByteArray> attributes) {
        return SafariProfileRow{.title = title,
                                .serverID = u"AWKWARD-PROFILE-" % title.toUpper(),
                                .extraAttributes = std::move(attributes)};
    };
    const auto shared = favoritesFolder(u"Favorites Bar"_s, PropertyListFormat::Xml);
    return {named(u"Shared favourites"_s, shared),
            named(u""_s, shared),
            named(u"Nothing set"_s, {}),
            named(u"Broken attributes"_s, QByteArray("bplist00 and nothing else")),
            named(u"No bytes"_s, QByteArray("")),
            named(u"Wrong type"_s, favoritesFolder(7, PropertyListFormat::Binary)),
            named(u"A list"_s, propertyList(QVariantList{u"text"_s}, PropertyListFormat::Binary)),
            named(u"Folder that is gone"_s, favoritesFolder(u"GONE"_s, PropertyListFormat::Binary)),
            {.title = {}, .serverID = u"AWKWARD-PROFILE-NULL-TITLE"_s},
            {.title = u"Null server ID"_s, .serverID = {}},
            {.title = u"Deleted"_s, .serverID = u"AWKWARD-PROFILE-DELETED"_s, .deleted = true},
            {.title = u"Tab group"_s, .serverID = u"AWKWARD-TAB-GROUP"_s, .subtype = 0}};
}

} // namespace roamlet::sample

// SPDX-FileCopyrightText: 2026 The Roamlet authors
// SPDX-License-Identifier: MIT

#include "Model/Site.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace roamlet::testing
{

using namespace Qt::StringLiterals;

namespace
{

struct Row {
    QString url;
    QString site;
};

void expectSites(const std::vector<Row> &rows)
{
    for (const Row &row : rows) {
        const std::optional<QString> site = Site::name(row.url);
        EXPECT_TRUE(site.has_value()) << qPrintable(row.url);
        EXPECT_EQ(site.value_or(u"nothing"_s).toStdString(), row.site.toStdString()) << qPrintable(row.url);
    }
}

void expectNoSite(const QStringList &urls)
{
    for (const QString &url : urls) {
        const std::optional<QString> site = Site::name(url);
        EXPECT_FALSE(site.has_value())
            << qPrintable(url) << " gives " << qPrintable(site.value_or(QString()));
    }
}

} // namespace

TEST(Site, isTheLowerCasedHost)
{
    expectSites({
        {u"https://example.org/"_s, u"example.org"_s},
        {u"https://example.org"_s, u"example.org"_s},
        {u"HTTPS://EXAMPLE.ORG/Path"_s, u"example.org"_s},
        {u"https://Sub.Example.Org/a/b?c=d#e"_s, u"sub.example.org"_s},
        {u"https://example.org?query"_s, u"example.org"_s},
        {u"https://example.org#fragment"_s, u"example.org"_s},
        {u"https://example.org?a/b:c@d"_s, u"example.org"_s},
        {u"https://example.org#//other.example/"_s, u"example.org"_s},
        {u"http://localhost"_s, u"localhost"_s},
        {u"http://a/"_s, u"a"_s},
        {u"ftp://files.example.org/x"_s, u"files.example.org"_s},
        {u"chrome://history/"_s, u"history"_s},
        {u"chrome-extension://abcdefgh/page.html"_s, u"abcdefgh"_s},
        {u"file://server/share/x.txt"_s, u"server"_s},
        {u"a+b-c.1://host/"_s, u"host"_s},
    });
}

TEST(Site, losesOneLeadingWww)
{
    expectSites({
        {u"https://www.example.org/"_s, u"example.org"_s},
        {u"https://WWW.EXAMPLE.ORG:8080/"_s, u"example.org"_s},
        {u"https://wWw.example.org/"_s, u"example.org"_s},
        {u"https://www.www.example.org/"_s, u"www.example.org"_s},
        {u"https://www2.example.org/"_s, u"www2.example.org"_s},
        {u"https://wwwexample.org/"_s, u"wwwexample.org"_s},
        {u"https://a.www.example.org/"_s, u"a.www.example.org"_s},
        {u"https://www/"_s, u"www"_s},
        {u"https://www.:443/"_s, u""_s},
        {u"https://www.."_s, u"."_s},
    });
}

TEST(Site, ofAHostThatIsExactlyWwwIsEmptyButThere)
{
    const std::optional<QString> site = Site::name(u"https://www./x");
    ASSERT_TRUE(site.has_value());
    EXPECT_TRUE(site->isEmpty());
}

TEST(Site, doesNotDependOnUserAndPort)
{
    expectSites({
        {u"https://user@example.org/"_s, u"example.org"_s},
        {u"https://user:password@www.example.org:8443/"_s, u"example.org"_s},
        {u"https://user:pa:ss@example.org/"_s, u"example.org"_s},
        {u"https://@example.org/"_s, u"example.org"_s},
        {u"https://:@example.org/"_s, u"example.org"_s},
        {u"https://us%40er@example.org/"_s, u"example.org"_s},
        {u"https://example.org:80/"_s, u"example.org"_s},
        {u"https://example.org:/"_s, u"example.org"_s},
        {u"https://example.org:"_s, u"example.org"_s},
        {u"https://example.org:0"_s, u"example.org"_s},
        {u"https://example.org:0080?x"_s, u"example.org"_s},
        {u"https://example.org:123456789012345678901234567890/"_s, u"example.org"_s},
        {u"https://www.com@example.org/"_s, u"example.org"_s},
    });
}

TEST(Site, needsNoScheme)
{
    expectSites({
        {u"//example.org/path"_s, u"example.org"_s},
        {u"//www.Example.org:80"_s, u"example.org"_s},
        {u"//example.org/a:b"_s, u"example.org"_s},
        {u"//user@example.org?x"_s, u"example.org"_s},
    });
}

TEST(Site, keepsTheHostAsItIsStored)
{
    expectSites({
        {u"https://xn--mnchen-3ya.de/"_s, u"xn--mnchen-3ya.de"_s},
        {u"https://XN--MNCHEN-3YA.de/"_s, u"xn--mnchen-3ya.de"_s},
        {u"https://www.xn--fiqs8s/"_s, u"xn--fiqs8s"_s},
        {u"https://example.org./"_s, u"example.org."_s},
        {u"https://.example.org/"_s, u".example.org"_s},
        {u"https://a..b/"_s, u"a..b"_s},
        {u"https://my_host.example/"_s, u"my_host.example"_s},
        {u"https://-a-.example/"_s, u"-a-.example"_s},
        {u"https://ex%41mple.org/"_s, u"ex%41mple.org"_s},
        {u"https://%C3%BC.example/"_s, u"%c3%bc.example"_s},
        {u"https://a!$&'()*+,;=~b/"_s, u"a!$&'()*+,;=~b"_s},
    });
}

TEST(Site, ofAnAddressIsTheAddress)
{
    expectSites({
        {u"http://127.0.0.1/"_s, u"127.0.0.1"_s},
        {u"http://127.0.0.1:8080/x"_s, u"127.0.0.1"_s},
        {u"http://1/"_s, u"1"_s},
        {u"http://999.999.999.999/"_s, u"999.999.999.999"_s},
        {u"http://[::1]/"_s, u"[::1]"_s},
        {u"http://[::1]:8080/"_s, u"[::1]"_s},
        {u"http://user@[2001:DB8::AB]:80/"_s, u"[2001:db8::ab]"_s},
        {u"http://[::ffff:192.0.2.1]"_s, u"[::ffff:192.0.2.1]"_s},
        {u"http://[fe80::1%25eth0]/"_s, u"[fe80::1%25eth0]"_s},
        {u"http://[v7.a:b]/"_s, u"[v7.a:b]"_s},
        {u"http://[::1]?x"_s, u"[::1]"_s},
    });
}

TEST(Site, survivesRawCharactersAfterTheHost)
{
    QStringList urls;
    for (const QString &raw :
         {u"|"_s,  u"{"_s,      u"}"_s,      u"^"_s,      u"`"_s,  u"\""_s,   u"'"_s,   u" "_s,
          u"["_s,  u"]"_s,      u"<"_s,      u">"_s,      u"\\"_s, u"%"_s,    u"%zz"_s, u"%4"_s,
          u"@"_s,  u"@@"_s,     u":"_s,      u"::x"_s,    u"ü"_s,  u"日本"_s, u"😀"_s,  u"\t"_s,
          u"\n"_s, u"\u0001"_s, u"\u202e"_s, u"\ufffd"_s, u"##"_s, u"?#?"_s,  u"//"_s}) {
        for (const QString &start :
             {u"https://example.org/"_s, u"https://example.org/?q="_s, u"https://example.org?"_s,
              u"https://example.org#"_s, u"//www.example.org/"_s, u"https://u@example.org:1/a#"_s})
            urls.append(QString(start % raw % u"z"));
    }
    for (const QString &url : urls)
        EXPECT_EQ(Site::name(url), std::optional(u"example.org"_s)) << qPrintable(url);
}

TEST(Site, isNothingWithoutAHost)
{
    expectNoSite({
        u""_s,
        u" "_s,
        u"no url"_s,
        u"example.org"_s,
        u"example.org/path"_s,
        u"www.example.org"_s,
        u"/path"_s,
        u"/path//example.org/"_s,
        u"path//example.org/"_s,
        u"?x//example.org/"_s,
        u"#//example.org/"_s,
        u"//"_s,
        u"///path"_s,
        u"file:///home/user/x.html"_s,
        u"file:/home/user/x.html"_s,
        u"http:"_s,
        u"http:/example.org/"_s,
        u"http:example.org"_s,
        u"http://"_s,
        u"http:///path"_s,
        u"http://?x"_s,
        u"http://#x"_s,
        u"http://:80/"_s,
        u"http://user@/"_s,
        u"http://user@:80/"_s,
        u"about:blank"_s,
        u"data:text/html,//example.org/"_s,
        u"javascript:void(0)"_s,
        u"mailto:user@example.org"_s,
        u"blob:https://example.org/1234"_s,
        u"view-source:https://example.org/"_s,
        u"C:\\Users\\x"_s,
    });
}

TEST(Site, isNothingWhenTheTextDoesNotParse)
{
    expectNoSite({
        u"://example.org/"_s,
        u":example.org"_s,
        u"1http://example.org/"_s,
        u"+a://example.org/"_s,
        u"ht tp://example.org/"_s,
        u" http://example.org/"_s,
        u"hät://example.org/"_s,
        u"ht_tp://example.org/"_s,
        u"http://exa mple.org/"_s,
        u"http://example.org /"_s,
        u"http:// example.org/"_s,
        u"http://exa|mple.org/"_s,
        u"http://exa{mple}.org/"_s,
        u"http://exa^mple.org/"_s,
        u"http://exa`mple.org/"_s,
        u"http://exa\"mple.org/"_s,
        u"http://exa<mple>.org/"_s,
        u"http://exa\\mple.org/"_s,
        u"http:\\\\example.org\\x"_s,
        u"http://example.org\\x"_s,
        u"http://exa[mple.org/"_s,
        u"http://example].org/"_s,
        u"http://münchen.de/"_s,
        u"http://例え.jp/"_s,
        u"http://exa\u0000mple.org/"_s,
        u"http://exa\tmple.org/"_s,
        u"http://example.org\n/"_s,
        u"http://exa%mple.org/"_s,
        u"http://example%4/"_s,
        u"http://example%/"_s,
        u"http://exa%gg.org/"_s,
        u"http://a@b@example.org/"_s,
        u"http://@@example.org/"_s,
        u"http://a@b@c@example.org:80/"_s,
        u"http://example.org:80a/"_s,
        u"http://example.org:-1/"_s,
        u"http://example.org:+1/"_s,
        u"http://example.org:8 0/"_s,
        u"http://example.org:80:80/"_s,
        u"http://example.org:http/"_s,
        u"http://example.org:٨٠/"_s,
        u"http://::1/"_s,
        u"http://[::1/"_s,
        u"http://::1]/"_s,
        u"http://[]/"_s,
        u"http://[example.org]/"_s,
        u"http://[::1]x/"_s,
        u"http://x[::1]/"_s,
        u"http://[::1]:x/"_s,
        u"http://[::g]/"_s,
        u"http://[[::1]]/"_s,
        u"http://[::1%]/"_s,
        u"http://[v7]/"_s,
    });
}

TEST(Site, readsOnlyTheViewThatItIsGiven)
{
    const QString text = u"https://example.orgmore"_s;
    EXPECT_EQ(Site::name(QStringView(text).first(19)), std::optional(u"example.org"_s));
    EXPECT_FALSE(Site::name(QStringView()).has_value());
    EXPECT_FALSE(Site::name(QStringView(u"http://exa%41").first(12)).has_value());
}

TEST(Site, ofAMegabyteOfTextIsFound)
{
    const QString long1 = u"https://example.org/"_s % QString(1'000'000, u'x');
    EXPECT_EQ(Site::name(long1), std::optional(u"example.org"_s));
    const QString host(1'000'000, u'A');
    EXPECT_EQ(Site::name(QString(u"https://www."_s % host % u"/")), std::optional(host.toLower()));
    EXPECT_FALSE(Site::name(QString(1'000'000, u':')).has_value());
    EXPECT_FALSE(Site::name(QString(u"http://"_s % QString(1'000'000, u'@'))).has_value());
}

} // namespace roamlet::testing

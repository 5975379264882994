import QtQuick
import QtTest
import QmlTestSupport 1.0
import StreamingPreferences 1.0
import "../../../gui/settings"

// Under a simplified Chinese system locale (LC_ALL, from this test's .env)
// the mainland addresses (the about page's website, the ecosystem page's
// iOS client) follow the automatic language only; an explicit other
// language keeps the international ones.
Item {
    id: root
    width: 900
    height: 600

    Component {
        id: pageComponent
        AboutSettingsPage {}
    }

    Component {
        id: ecosystemComponent
        EcosystemSettingsPage {}
    }

    TestCase {
        name: "LinksChineseLocale"
        when: windowShown

        function cleanup() {
            StreamingPreferences.language = StreamingPreferences.LANG_AUTO
        }

        function test_website_by_language_data() {
            return [
                { tag: "automatic", language: StreamingPreferences.LANG_AUTO, mainland: true },
                { tag: "English chosen", language: StreamingPreferences.LANG_EN, mainland: false },
                { tag: "French chosen", language: StreamingPreferences.LANG_FR, mainland: false },
                { tag: "simplified Chinese chosen", language: StreamingPreferences.LANG_ZH_CN, mainland: true }
            ]
        }

        function test_website_by_language(data) {
            compare(Qt.locale().name, "zh_CN", "the system locale")
            StreamingPreferences.language = data.language
            const page = createTemporaryObject(pageComponent, root)
            verify(page.isSimplifiedChineseLocale())
            compare(page.useMainlandLinks, data.mainland)
            // The other address, for comparison.
            StreamingPreferences.language = data.mainland ? StreamingPreferences.LANG_EN : StreamingPreferences.LANG_AUTO
            const other = page.officialSiteUrl
            StreamingPreferences.language = data.language
            verify(page.officialSiteUrl !== other, "mainland and international differ")
            QmlTestSupport.drawFrame(page)
            QmlTestSupport.clearOpenedUrls()
            mouseClick(QmlTestSupport.findObject(page, "websiteLink"))
            compare(QmlTestSupport.openedUrls(), [page.officialSiteUrl])
        }

        function test_ios_client_by_language_data() {
            return test_website_by_language_data()
        }

        function test_ios_client_by_language(data) {
            StreamingPreferences.language = data.language
            const page = createTemporaryObject(ecosystemComponent, root)
            verify(page.isSimplifiedChineseLocale())
            compare(page.useMainlandLinks, data.mainland)
            const catalog = QmlTestSupport.findObject(page, "platformCatalog") as EcosystemPlatformCatalog
            compare(catalog.iosUrl, page.quillmereUrl)
            StreamingPreferences.language = data.mainland ? StreamingPreferences.LANG_EN : StreamingPreferences.LANG_AUTO
            const other = page.quillmereUrl
            StreamingPreferences.language = data.language
            verify(page.quillmereUrl !== other, "the two storefronts differ and follow the language at once")
            compare(catalog.officialLinks("ios")[0].url, page.quillmereUrl)
        }
    }
}

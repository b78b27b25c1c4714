#pragma once

#include <curl/curl.h>

namespace platform::desktop {

/// The calls of libcurl, which is loaded at the first request instead of at launch: with the libraries behind it, it
/// takes over 4 MiB that a game without a server has no use for.
class CurlLibrary {
    /// Converts to whichever function pointer it initialises.
    struct Symbol {
        void* address;

        template <class Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(address);
        }
    };

    CurlLibrary();
    Symbol Find(const char* name) const;

    /// Declared before the calls, which are looked up in it. It is never unloaded.
    void* _handle;

public:
    /// Throws when the library is not installed, or is too old.
    static const CurlLibrary& Get();

    decltype(&curl_global_init) globalInit = Find("curl_global_init");
    decltype(&curl_easy_cleanup) easyCleanup = Find("curl_easy_cleanup");
    decltype(&curl_easy_getinfo) easyGetinfo = Find("curl_easy_getinfo");
    decltype(&curl_easy_init) easyInit = Find("curl_easy_init");
    decltype(&curl_easy_nextheader) easyNextheader = Find("curl_easy_nextheader");
    decltype(&curl_easy_setopt) easySetopt = Find("curl_easy_setopt");
    decltype(&curl_easy_strerror) easyStrerror = Find("curl_easy_strerror");
    decltype(&curl_multi_add_handle) multiAddHandle = Find("curl_multi_add_handle");
    decltype(&curl_multi_cleanup) multiCleanup = Find("curl_multi_cleanup");
    decltype(&curl_multi_info_read) multiInfoRead = Find("curl_multi_info_read");
    decltype(&curl_multi_init) multiInit = Find("curl_multi_init");
    decltype(&curl_multi_perform) multiPerform = Find("curl_multi_perform");
    decltype(&curl_multi_poll) multiPoll = Find("curl_multi_poll");
    decltype(&curl_multi_remove_handle) multiRemoveHandle = Find("curl_multi_remove_handle");
    decltype(&curl_slist_append) slistAppend = Find("curl_slist_append");
    decltype(&curl_slist_free_all) slistFreeAll = Find("curl_slist_free_all");
};

}  // namespace platform::desktop

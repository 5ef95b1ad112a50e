/*
 * Checks how a CurlLink ends a call: with an Unreachable error when the certificate is not trusted
 * or nothing listens, and without an error when the server answers. A real server runs on a second
 * thread, and its address is tried both before and after it stops. The last test covers the
 * server's own refusal to start without TLS on an address beyond loopback.
 */
#include "platform/backend/CurlLink.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/TestCertificate.h"
#include "platform/base/TempFolder.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

std::optional<BackendError> ErrorOf(CurlLink& link) {
    link.Begin({.call = "LogIn", .body = R"({"identifier":"device","createsAccount":true})"});
    // About 10 s at most. No error comes back from a timeout either, so that case is recorded as a
    // failure.
    for (int i = 0; i < 100; ++i)
        if (auto reply = link.Poll(std::chrono::milliseconds(100)))
            return reply->Error();
    ADD_FAILURE() << "The link never ended its call";
    return std::nullopt;
}

} // namespace

TEST(CurlLinkTest, FailsAsUnreachableWhenNothingListensOrTheCertificateIsNotTrusted) {
    TempFolder folder;
    const TestCertificate tls(folder.Path());
    BackendService service({}, "");
    BackendServer server(service, {.certificate = tls.certificate, .privateKey = tls.privateKey});
    std::thread serving([&] { server.Run(); });

    // Without `extraAuthority` the self-signed certificate leads to no known authority.
    CurlLink untrusting({.address = fmt::format("https://localhost:{}", server.Port())});
    const auto untrusted = ErrorOf(untrusting);
    ASSERT_TRUE(untrusted);
    EXPECT_EQ(untrusted->code, BackendErrorCode::Unreachable);

    // Built while the server is up, since its port is needed again after the server has stopped.
    const CurlLink::Options trusted{.address = fmt::format("https://localhost:{}", server.Port()),
                                    .extraAuthority = tls.certificate};
    EXPECT_FALSE(ErrorOf(*std::make_unique<CurlLink>(trusted)));

    server.Stop();
    serving.join();
    CurlLink toNobody(trusted);
    const auto down = ErrorOf(toNobody);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->code, BackendErrorCode::Unreachable);
}

TEST(CurlLinkTest, ServesBeyondLoopbackOnlyWithTls) {
    BackendService service({}, "");
    // This address means all interfaces, and no certificate is given, so the constructor throws.
    EXPECT_THROW(BackendServer(service, {.address = "0.0.0.0"}), std::runtime_error);
}

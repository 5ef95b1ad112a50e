/*
 * Checks how a backend error becomes text: the short form joins the message with its details, and
 * the detailed form appends the code and the HTTP fields.
 */
#include "meta/account/BackendExt.h"

#include <gtest/gtest.h>

TEST(BackendExtTest, ErrorsReadWithTheirDetailsInOrder) {
    BackendError error{.code = BackendErrorCode::MalformedRequest,
                       .message = "Invalid input",
                       .httpCode = 400,
                       .httpStatus = "BadRequest"};
    EXPECT_EQ(BackendExt::GetFormattedError(error), "Invalid input");

    // b goes in first, yet a's x and y precede b's z.
    error.details = {{"b", {"z"}}, {"a", {"x", "y"}}};
    EXPECT_EQ(BackendExt::GetFormattedError(error), "Invalid input: x, y, z");
    EXPECT_EQ(BackendExt::GetDetailedError(error), "Invalid input: x, y, z\nError: MalformedRequest\n"
                                                   "Message: Invalid input\nHttpCode: 400\nHttpStatus: BadRequest");
}

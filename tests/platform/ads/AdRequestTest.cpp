/*
 * Checks that a request built step by step keeps test devices, keywords and extras in the order
 * given, and that lookups answer for absent values too.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdRequest.h"

using namespace engine::ads;

TEST(AdRequest, TheBuilderKeepsWhatItIsGivenInOrder) {
  AdRequest request = AdRequest::Builder()
                          .addTestDevice("SIMULATOR")
                          .addTestDevice("3FA00ED9BD5B6849A455990C4CFA7D95")
                          .addKeyword("arcade")
                          .tagForChildDirectedTreatment(false)
                          .addExtra("color_bg", "000000")
                          .addExtra("max_ad_content_rating", "G")
                          .addExtra("color_bg", "9B30FF")
                          .build();
  EXPECT_EQ(request.testDevices(), (std::vector<std::string>{"SIMULATOR", "3FA00ED9BD5B6849A455990C4CFA7D95"}));
  EXPECT_TRUE(request.hasTestDevice(AdRequest::kTestDeviceSimulator));
  EXPECT_EQ(request.keywords(), std::vector<std::string>{"arcade"});
  EXPECT_EQ(request.childDirectedTreatment(), false);
  // Three extras were added but two remain: the repeated key keeps its first place and takes the
  // later value.
  ASSERT_EQ(request.extras().size(), 2u);
  EXPECT_EQ(request.extras()[0].first, "color_bg");
  EXPECT_EQ(*request.extra("color_bg"), "9B30FF");
  EXPECT_EQ(request.extra("missing"), nullptr);
  // Left unset, the tag has no value at all, which differs from the explicit false above.
  EXPECT_FALSE(AdRequest::Builder().build().childDirectedTreatment().has_value());
}

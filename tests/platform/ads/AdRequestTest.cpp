/*
 * Builds a request through chained calls and checks that lists keep their order, that lookups work
 * by key, and that an option left unset stays distinguishable from one set to false.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdRequest.h"

using namespace engine::ads;

TEST(AdRequest, TheBuilderKeepsWhatItIsGivenInOrder) {
  AdRequest request = AdRequest::Builder()
                          .AddTestDevice("SIMULATOR")
                          .AddTestDevice("3FA00ED9BD5B6849A455990C4CFA7D95")
                          .AddKeyword("arcade")
                          .TagForChildDirectedTreatment(false)
                          .AddExtra("color_bg", "000000")
                          .AddExtra("max_ad_content_rating", "G")
                          .AddExtra("color_bg", "9B30FF")
                          .Build();
  EXPECT_EQ(request.testDevices(), (std::vector<std::string>{"SIMULATOR", "3FA00ED9BD5B6849A455990C4CFA7D95"}));
  EXPECT_TRUE(request.hasTestDevice(AdRequest::TestDeviceSimulator));
  EXPECT_EQ(request.keywords(), std::vector<std::string>{"arcade"});
  // The optional equals false only when it holds a value, so an unset tag would fail here.
  EXPECT_EQ(request.childDirectedTreatment(), false);
  // Three AddExtra calls leave two entries, since the repeated "color_bg" replaces the value but
  // keeps its first place.
  ASSERT_EQ(request.extras().size(), 2u);
  EXPECT_EQ(request.extras()[0].first, "color_bg");
  EXPECT_EQ(*request.extra("color_bg"), "9B30FF");
  EXPECT_EQ(request.extra("missing"), nullptr);
  EXPECT_FALSE(AdRequest::Builder().Build().childDirectedTreatment().has_value());
}

/*
 * Pins the save format layer by layer. A file is base64 text over a nonce, an AES-256-GCM body and
 * a tag, and the body is itself base64 text over the gzipped JSON. DecodeByHand peels these layers
 * off from the outside and EncodeByHand puts them on in the reverse order; both leave the cipher
 * to RunCipher. Two tests save through UserData and compare the decoded key names and their order,
 * and the last one hands SaveCodec content made by hand to check its size limit.
 */
#include "engine/storage/JsonRecord.h"
#include "support/CoreFixture.h"

#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <zlib.h>

// These tests go through zlib and OpenSSL directly, so that they pin the format and not just a round trip.
namespace Torv::App {
namespace {

using Bytes = std::vector<unsigned char>;

// OpenSSL's GCM expects a 12-byte nonce unless told otherwise, so RunCipher sets no length. Nonce
// and tag together add 28 bytes around the body.
constexpr int k_nonceSize = 12;
constexpr int k_tagSize = 16;

Bytes FromBase64(const Bytes& text) {
    Bytes bytes(text.size());
    const int size = EVP_DecodeBlock(bytes.data(), text.data(), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as decoded zero bytes, so each '=' is taken off again: "TQ=="
    // decodes to 3 bytes, less 2, which leaves the single byte 'M'.
    bytes.resize(size - std::ranges::count(text, '='));
    return bytes;
}

Bytes ToBase64(const Bytes& bytes) {
    // EVP_EncodeBlock writes 4 characters for every 3 bytes begun, and a terminating zero. One
    // byte needs 5 places and gets 6. The resize to the returned length drops the zero.
    Bytes text(bytes.size() * 2 + 4);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return text;
}

/// Encrypts or decrypts, in place, the body between the nonce and the tag.
void RunCipher(Bytes& sealed, bool encrypt) {
    const auto password = Testing::CoreServices::SavePassword;
    const unsigned char salt[] = "Torv.SaveStore.1";
    unsigned char key[32];
    // Salt, iteration count and hash have to agree with those of the codec, or the key differs and
    // the tag check fails. The salt goes in without its terminating zero, hence the - 1.
    PKCS5_PBKDF2_HMAC(password.data(), password.size(), salt, sizeof salt - 1, 10000, EVP_sha256(), sizeof key, key);

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // The layout is found from the ends, so the buffer must already have room for both nonce and
    // tag, even before encrypting. GCM output is as long as its input, which is why the body can
    // be overwritten in place.
    unsigned char* body = sealed.data() + k_nonceSize;
    unsigned char* tag = sealed.data() + sealed.size() - k_tagSize;
    int length = 0;
    EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key, sealed.data(), encrypt);
    EVP_CipherUpdate(cipher.get(), body, &length, body, static_cast<int>(tag - body));
    // The order depends on the direction: decrypting needs the expected tag before the final call,
    // which compares it, while encrypting has a tag to fetch only after that call.
    if (!encrypt)
        EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, k_tagSize, tag);
    // The final call yields no bytes in GCM, so the tag merely serves as a valid output pointer.
    // When decrypting, a result other than 1 means a wrong key or changed content.
    EXPECT_EQ(EVP_CipherFinal_ex(cipher.get(), tag, &length), 1);
    if (encrypt)
        EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, k_tagSize, tag);
}

Json DecodeByHand(const std::filesystem::path& file) {
    const std::string content = ReadFile(file);
    Bytes sealed = FromBase64({content.begin(), content.end()});
    RunCipher(sealed, false);
    Bytes gzip = FromBase64({sealed.begin() + k_nonceSize, sealed.end() - k_tagSize});

    // The text has to fit into 64 KiB, because inflate is called once and must reach the end of
    // the stream.
    Bytes text(1 << 16);
    z_stream stream{
        .next_in = gzip.data(), .avail_in = uInt(gzip.size()), .next_out = text.data(), .avail_out = uInt(text.size())};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer; a bare zlib stream
    // would fail the check below.
    inflateInit2(&stream, MAX_WBITS + 16);
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    text.resize(stream.total_out);
    inflateEnd(&stream);
    return Json::parse(text);
}

std::string EncodeByHand(Bytes text) {
    Bytes gzip(1 << 20);
    z_stream stream{
        .next_in = text.data(), .avail_in = uInt(text.size()), .next_out = gzip.data(), .avail_out = uInt(gzip.size())};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    gzip.resize(stream.total_out);
    deflateEnd(&stream);

    Bytes sealed = ToBase64(gzip);
    // The nonce is 12 zero bytes, and the 16 bytes at the end are only room, which RunCipher
    // overwrites with the tag. Both have to be in place before it runs.
    sealed.insert(sealed.begin(), k_nonceSize, 0);
    sealed.insert(sealed.end(), k_tagSize, 0);
    RunCipher(sealed, true);
    const Bytes content = ToBase64(sealed);
    return {content.begin(), content.end()};
}

// Joins the names in the object's own order, so that comparing two strings checks names,
// completeness and order at once: {"a":1,"b":2} gives "a b".
std::string Keys(const Json& object) {
    std::string keys;
    for (const auto& item : object.items())
        keys += (keys.empty() ? "" : " ") + item.key();
    return keys;
}

struct SaveFormat : Testing::CoreFixture, IOptionStore {
    // Options are written into the user data itself: the test below expects MasterVolume between
    // IsNormalModeClear and StageClearStatus.
    void Save(SaveWriter& writer) override { writer.Write("MasterVolume", 0.5f); }
    void Load(const SaveReader&) override {}

    Json Decode(const char* file) { return DecodeByHand(saveFolder.Path() / "Product" / "Saves" / file); }
};

TEST_F(SaveFormat, UserDataHoldsItsKeysInOrder) {
    userData.SetOptionStore(this);
    userData.StatisticsData.maxRoundReward = 1234;
    auto& run = userData.InterruptionData.emplace();
    // Each list gets one default element, because the keys of an element can only be read where
    // there is one.
    run.facilityList.emplace_back();
    run.groundList.emplace_back();
    run.itemList.emplace_back().ApplyFacilityList.emplace_back();
    run.stageRecordData = {std::make_shared<InGame::Data::StageRecordData>()};
    run.stageRecordData[0]->faciityRecordList = {std::make_shared<InGame::Data::FacilityRecord>()};
    userData.SaveUserData();

    const Json json = Decode("UserData.json");
    // Pairs a JSON pointer with the keys expected there. The spelling of each key is part of the
    // format, so renaming one makes this test fail.
    const std::pair<const char*, const char*> objects[] = {
        {"", "IsFirstPlay IsNormalModeClear MasterVolume StageClearStatus StatisticsData InterruptionData"},
        {"/StageClearStatus",
         "OfficeTownClearList ResourceTownClearList MerchantTownClearList RobotTownClearList LuckyTownClearList "
         "OfficeTownChallengeData ResourceTownChallengeData MerchantTownChallengeData RobotTownChallengeData "
         "LuckyTownChallengeData IsUnlockOfficeTown IsUnlockResourceTown IsUnlockMerchantTown IsUnlockRobotTown "
         "IsUnlockLuckyTown IsUnlockSpecial"},
        {"/StageClearStatus/LuckyTownChallengeData", "round totalReward"},
        {"/StatisticsData", "maxRoundReward maxWinStreak currentWinStreak"},
        {"/InterruptionData", "townID levelID currentRound currentMoney resourceCount tokenCount nextRareFacilityCount "
                              "facilityList groundList itemList facilitySelectRandomSeed itemSelectRandomSeed "
                              "characterMoveRandomSeed abilityRandomSeed playRecordData stageRecordData"},
        {"/InterruptionData/facilityList/0", "facilityID posX posY level totalReward permanentAbilityCount "
                                             "permanentAbilityCount2 permanentAbilityTimer removeCount"},
        {"/InterruptionData/groundList/0", "groundID posX posY"},
        {"/InterruptionData/itemList/0", "itemID permanentAbilityCount permanentAbilityCount2 ApplyFacilityList"},
        {"/InterruptionData/itemList/0/ApplyFacilityList/0", "posX posY count"},
        {"/InterruptionData/playRecordData", "totalMoney totalWorkCount developmentLevel getResources useResources "
                                             "itemList mvpFacilityID mvpFacilityReward isNotCleard isClearRegistered"},
        {"/InterruptionData/stageRecordData/0", "targetAmount totalMoney stageMoney faciityRecordList"},
        {"/InterruptionData/stageRecordData/0/faciityRecordList/0",
         "id level totalMoney getResources useResources enhanceValue workCount"},
    };
    // Looking up with at() throws when a path is missing, so a lost object fails the test just as
    // a changed key does.
    for (const auto& [path, keys] : objects)
        EXPECT_EQ(Keys(json.at(Json::json_pointer(path))), keys);
    // Big numbers are stored as a decimal string inside an object, not as a JSON number.
    EXPECT_EQ(json["StatisticsData"]["maxRoundReward"].dump(), R"({"stringValue":"1234"})");

    userData.InterruptionData.reset();
    userData.SaveUserData();
    // Without a suspended run the key is left out altogether, not written as null.
    EXPECT_FALSE(Decode("UserData.json").contains("InterruptionData"));
}

TEST_F(SaveFormat, TheHistoryHoldsItsKeysInOrder) {
    userData.HistoryDataList.emplace_back();
    userData.SaveRecordHistory();
    EXPECT_EQ(Keys(Decode("RecordHistory.json").at("RecordHistory").at(0)),
              "townID levelID isClear totalMoney totalWorkCount developmentLevel getResources useResources itemList "
              "timeStamp isFav");
}

TEST_F(SaveFormat, DecompressionStopsAtTheCap) {
    const SaveCodec codec(SavePassword);
    // Three spaces come back unchanged, which shows that hand-made content is accepted and that
    // the refusal below is due to its size alone.
    EXPECT_EQ(codec.Decode(EncodeByHand(Bytes(3, ' '))), "   ");
    // One byte over the limit. Equal bytes compress so well that the content stays small, and only
    // decompressing it reveals the size.
    const std::string bomb = EncodeByHand(Bytes(SaveCodec::MaxTextSize + 1, ' '));
    EXPECT_THAT([&] { codec.Decode(bomb); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("too large")));
}

} // namespace
} // namespace Torv::App

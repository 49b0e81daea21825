#pragma once

// The reward-point service's notices to the player (Korean; the service exists for Korean-language devices).
struct KovalinkResultMessage {
    static constexpr const char* OverMaxGameKL = "해당 게임의 일일 최대 획득 KL 수량을 초과했습니다.";
    static constexpr const char* OverMaxUserKL = "유저의 일일 최대 획득 KL 수량을 초과했습니다.";
    static constexpr const char* NotFoundAccount = "코바 링크의 계정 정보가 존재하지 않습니다. \n계정을 연동 해주세요.";
    static constexpr const char* BlackUser = "제재된 유저입니다. \n자세한 내용은 코바링크에 문의 바랍니다.";
    static constexpr const char* CancelGpgsLogin = "구글 로그인이 취소 되었습니다.";
};

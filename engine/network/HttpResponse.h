#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace zivo {

class HttpRequest;

// What came back for one request. Succeeded means the transfer ended and the status was 2xx; otherwise the
// error buffer says why (the body of an error status is kept as well).
class HttpResponse : public Ref {
 public:
  // Retains the request.
  static HttpResponse* create(HttpRequest* request);
  ~HttpResponse() override;

  HttpRequest* getHttpRequest() const { return m_request; }
  bool isSucceed() const { return m_succeed; }
  long getResponseCode() const { return m_responseCode; }
  std::vector<char>* getResponseData() { return &m_data; }
  const std::string& getErrorBuffer() const { return m_error; }

  void setSucceed(bool succeed) { m_succeed = succeed; }
  void setResponseCode(long code) { m_responseCode = code; }
  void setResponseData(std::vector<char> data) { m_data = std::move(data); }
  void setErrorBuffer(const std::string& error) { m_error = error; }

 private:
  explicit HttpResponse(HttpRequest* request);

  HttpRequest* m_request = nullptr;
  bool m_succeed = false;
  long m_responseCode = 0;
  std::vector<char> m_data;
  std::string m_error;
};

}  // namespace zivo
